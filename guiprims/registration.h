// Giving the toolkit and system primitives their names.
#pragma once

namespace gui {

// Defines the WX- primitives and ENUM-FILES in the current package.
void registerWxPrimitives();

// The OS- primitives and READ-DOUBLE-HIGH-FIRST.
void registerOsPrimitives();

// The BD- primitives, which make and use RSA keys.
void registerBdPrimitives();

// DUMP-JPEG-DATA.
void registerJpegDataPrimitive();

}  // namespace gui
