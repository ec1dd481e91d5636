// The Photoshop primitives, as the shell sees them.
#pragma once

// Defines them in the current package.
void registerPhotoshopPrimitives();

// Frees the descriptors and other objects of the host that the Lisp program still holds. To be
// called at the end of every run, before `suiteTable` is released.
void psFreeHeldObjects();
