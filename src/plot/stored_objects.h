#pragma once

namespace ostralim {

class clsGRAFIK;
class Guard;

/// Draws the texts (G1), polylines (G2_1, G2_2) and arcs (G3) that the active dataset has stored for
/// the picture of a scaled diagram. An object that cannot be read is reported and passed over.
void drawStoredObjects(clsGRAFIK& diagram, Guard& guard);

} // namespace ostralim
