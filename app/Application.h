#pragma once

/// Gives the application object its style, font and icon. Call it before creating a window.
void InitializeApplication();
