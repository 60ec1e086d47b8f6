#pragma once
// Options > Port > Network port…: maps the COM number in use to a port on a
// serial device server (tcp://HOST:PORT or rfc2217://HOST:PORT) and lists
// the network ports the port table holds.

namespace shell {

void CmNetworkPort(int menuBar, int menuItem, void* callbackData, int panel);
void RegisterNetworkPortCallbacks();

}  // namespace shell
