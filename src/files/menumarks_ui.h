#pragma once
// What the device-type options show on a window: the check marks of the
// option items of its menu and the dimming of its main panel's trip group.

namespace shell {
struct Window;
}

namespace files {

// Check marks of the trip, Ex and current-input items from the options.
void DeviceTypeMenuMarker(const shell::Window& w);

// dim 1 dims the whole trip group; 0 enables the trip type ring and dims
// the other trip controls only while the edited configuration has no trip
// function.
void TripPointSupport(const shell::Window& w, int dim);

}  // namespace files
