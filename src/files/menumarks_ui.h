#pragma once
// What the device-type options show on the panels: the check marks of the
// option items of the menu and the dimming of the main panel's trip group.

namespace files {

// Check marks of the trip, Ex and current-input items from the options.
void DeviceTypeMenuMarker();

// dim 1 dims the whole trip group; 0 enables the trip type ring and dims
// the other trip controls only while the edited configuration has no trip
// function.
void TripPointSupport(int dim);

}  // namespace files
