#include "shell/page_chain.h"

#include "pages/multi/angle_pages.h"
#include "pages/multi/first_page.h"
#include "pages/multi/second_page.h"
#include "pages/single/first_page.h"
#include "pages/single/second_page.h"

namespace ostralim {
namespace {

template <class Page>
bool loadPage(const Project& project, WindowHost& host) {
    auto* page = new Page(project, host);
    host.loadChild(page);
    return page->load();
}

template <class... Pages>
bool loadInTurn(const Project& project, WindowHost& host) {
    return (loadPage<Pages>(project, host) && ...);
}

} // namespace

bool loadPages(PageChain chain, const Project& project, WindowHost& host) {
    if (chain == PageChain::SingleTest)
        return loadInTurn<mdiSEITE1, mdiSEITE2>(project, host);
    return loadInTurn<mdiMSEITE1, mdiMSEITE2, mdiMSEITE3, mdiMSEITE4>(project, host);
}

} // namespace ostralim
