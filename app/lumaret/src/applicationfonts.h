#pragma once

namespace ApplicationFonts {

/// Adds the fonts the window's first frame draws in (the interface's roman and the icons'), maps
/// the families the interface names onto the program's fonts and makes Inter at 13 px the
/// application's font. Call once, after the application object.
void install();

/// Adds the fonts that only pages draw in (the italic and the monospaced ones). Call once, after
/// install(), when the window has shown its first frame: their files need not hold it up.
void installRest();

}
