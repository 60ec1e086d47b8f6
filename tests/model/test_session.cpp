// The session tells its own listeners of its changes: each change the one
// listener it concerns, once, and no other session's.
#include <gtest/gtest.h>

#include <functional>

#include "model/konfig.h"
#include "model/options.h"
#include "model/session.h"

namespace model {
namespace {

struct Told {
  int configuration = 0, options = 0, port = 0;
  bool operator==(const Told&) const = default;
};

void Count(Session& s, Told& told) {
  s.listeners.configurationChanged = [&told] { ++told.configuration; };
  s.listeners.optionsChanged = [&told] { ++told.options; };
  s.listeners.portChanged = [&told] { ++told.port; };
}

TEST(SessionListeners, EachChangeTellsItsOwnListenerOnceAndNoOtherSession) {
  struct Case {
    const char* name;
    std::function<void(Session&)> change;
    Told told;
  };
  const Case cases[] = {
      {"configuration", [](Session& s) { ConfigurationChanged(s); }, {.configuration = 1}},
      {"options", [](Session& s) { OptionsChanged(s); }, {.options = 1}},
      {"port", [](Session& s) { SetPort(s, 3); }, {.port = 1}},
      {"what is behind the port", [](Session& s) { PortChanged(s); }, {.port = 1}},
      // Taken again unchanged still tells: the settings file is written
      // with the variant in force.
      {"trip option", [](Session& s) { SetTripSupport(s, s.options.TripSupport); }, {.options = 1}},
      {"all options", [](Session& s) { SetOptions(s, Options{}); }, {.options = 1}},
  };
  for (const Case& c : cases) {
    Session mine, other;
    Told toldMine, toldOther;
    Count(mine, toldMine);
    Count(other, toldOther);
    c.change(mine);
    EXPECT_EQ(toldMine, c.told) << c.name;
    EXPECT_EQ(toldOther, Told{}) << c.name;
  }
}

TEST(SessionListeners, AChangeWithNothingConnectedStillTakesEffect) {
  Session s;
  ConfigurationChanged(s);
  OptionsChanged(s);
  PortChanged(s);
  SetTripSupport(s, 0);
  SetPort(s, 5);
  EXPECT_EQ(s.options.TripSupport, 0);
  EXPECT_EQ(s.link.CommPort, 5);
}

}  // namespace
}  // namespace model
