#pragma once

#include <functional>

/// Runs an event handler and shows what it throws in the application's error box.
/// An exception must not unwind through Qt's event loop.
void RunGuarded(const std::function<void()>& Handler);
