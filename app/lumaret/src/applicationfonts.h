#pragma once

namespace ApplicationFonts {

/// Adds the fonts compiled into the program, maps the families the interface names onto them
/// and makes Inter at 13 px the application's font. Call once, after the application object.
void install();

}
