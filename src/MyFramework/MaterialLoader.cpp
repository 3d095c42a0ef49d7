#include "MyFramework/MaterialLoader.h"

void MaterialLoader::Start() {
    // Our renderer has no materials: the mask shader and the skeleton shading are built in, so the
    // bundle never has one to give and the object stays as it is, as when a material is missing.
}
