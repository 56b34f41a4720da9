#pragma once

#include "widgets/child_window.h"

#include <map>
#include <memory>

namespace ostralim::test {

/// Stands in for the main window and notes what child windows ask of it.
class FakeHost : public WindowHost {
public:
    std::vector<Panel> pressed;
    std::map<Panel, bool> visible;
    bool quit = false;
    ChildWindow* front = nullptr;

    void stbMAIN_PanelClick(Panel panel) override { pressed.push_back(panel); }
    void mnuBEENDEN_Click() override { quit = true; }
    void setPanelVisible(Panel panel, bool shown) override { visible[panel] = shown; }

    void loadChild(ChildWindow* window) override {
        owned_.emplace_back(window);
        loaded_.push_back(window);
    }
    void showChild(ChildWindow& window) override {
        if (front)
            front->hide();
        front = &window;
        window.show();
        window.activated();
    }
    void unloadChild(ChildWindow& window) override {
        window.hide();
        std::erase(loaded_, &window);
        if (front == &window)
            front = nullptr;
    }
    std::vector<ChildWindow*> childWindows() const override { return loaded_; }

private:
    std::vector<std::unique_ptr<ChildWindow>> owned_;
    std::vector<ChildWindow*> loaded_;
};

} // namespace ostralim::test
