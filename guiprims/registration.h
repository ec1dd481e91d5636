// Giving the toolkit and system primitives their names.
#pragma once

namespace gui {

// Defines the WX- primitives and ENUM-FILES in the current package.
void registerWxPrimitives();
// Defines the BD- primitives, which make and use RSA keys.
void registerBdPrimitives();
// Defines DUMP-JPEG-DATA.
void registerJpegDataPrimitive();

// The OS- primitives and READ-DOUBLE-HIGH-FIRST.
void registerOsPrimitives();

}  // namespace gui
