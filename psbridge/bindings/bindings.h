// The primitives that do more than pass their arguments to one worker. Those that return nothing
// here are XSUBRs: their last value is the status.
#pragma once

#include "lisp/memory/value.h"

namespace binding {

// descriptors.cpp
void makeDescriptor();
lhRef putEnumerated();
lhRef putBoolean();
lhRef putInteger();
lhRef putFloat();
lhRef putString();
void getCount();
void getKey();
void getType();
void getInteger();
void getString();
void getObject();
lhRef saveForWeb();

// info.cpp
void getInfo();
void getInfoByIndex();
void getInfoByIndexIndex();
void getInfoById();
void getInfoByIdId();

// queries.cpp
void documentCount();
void layerCount();
void selectedLayerName();
void selectedLayerId();
void selectedLayerIndex();
void selectedDocumentDimensions();
void selectedDocumentPath();
void documentPath();
lhRef hostVersion();
lhRef directorySeparator();
lhRef pathToPlugin();
lhRef pathToHost();
lhRef sum();

// companion_filter.cpp
lhRef confirmFilter();
lhRef callInvertFilter();
void callFilter();
void backgroundColor();
void roundRectInfo();
void countResources();
void getResource();
lhRef convertColorToRgb();

// progress.cpp
void progressBarEval();
void updateProgress();

// editing.cpp
lhRef newTextLayer();
lhRef newAnnotation();
lhRef definePatternFromSelection();
lhRef assignSrgbProfile();

}  // namespace binding
