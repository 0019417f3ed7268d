#pragma once
// How the walls engine hands its progress texts to the window.

#include <functional>
#include <string>

namespace walls {

// A line of text handed to the window: the run's progress log or its status line (which shows it
// after "Mensaje: "). An empty function shows nothing.
using AvisoTexto = std::function<void(const std::string&)>;

}  // namespace walls
