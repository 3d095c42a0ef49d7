#pragma once
#include <string>

#include "engine/Component.h"

// Re-binds a material from the bundle "common" when it starts.
class MaterialLoader final : public engine::Component {
public:
    enum class LoadType { Skeleton = 0, Image = 1 };
    LoadType loadType = LoadType::Skeleton;
    std::string imgName;

    const char* TypeName() const override { return "MaterialLoader"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Start() override;
};
