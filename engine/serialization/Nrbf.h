#pragma once
// .NET binary-formatter streams (MS-NRBF): the object model, a strict reader, a writer that matches
// the runtime's output, and the runtime's collection layouts.
#include "engine/serialization/NrbfCollections.h"
#include "engine/serialization/NrbfFields.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfValue.h"
#include "engine/serialization/NrbfWriter.h"
