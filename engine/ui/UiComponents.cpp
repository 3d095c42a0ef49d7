/*
 * Describes the UI components and the particle emitter to the component registry, so that JSON
 * templates can set their fields. Enum names are registered first, then each type under the name
 * templates use. Plain members are bound by member pointer through Field; values that need a
 * setter, a nested member or a shape check get a Custom lambda that reads the JSON itself. Small
 * helpers hold the fields that several types share and the particle ranges.
 */
#include "engine/ui/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// A number, or [min, max].
ParticleSystem::Range ReadRange(const Json& j, BindContext& ctx) {
    // A single number becomes both ends: 3 gives {3, 3}, a range with no spread, while [1, 4]
    // gives {1, 4}. The ends are kept in the order written.
    if (j.is_number()) return {j.get<float>(), j.get<float>()};
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
        return {j[0].get<float>(), j[1].get<float>()};
    ctx.Fail("expected a number or [min, max]");
    return {};
}

// Binds one Range member by name. The member pointer is captured by value, so the lambda does not
// depend on this call's arguments when it runs later.
template <class T>
void RangeField(ComponentTypeBuilder<ParticleSystem>& b, const char* name, ParticleSystem::Range T::*member) {
    b.Custom(name,
             [member](ParticleSystem& p, const Json& j, BindContext& ctx) { p.*member = ReadRange(j, ctx); });
}

// Adds the Selectable fields to a control's builder. G is the concrete control, because the
// builder and its lambdas are typed by it, while the member pointers name the base.
template <class G>
void SelectableFields(ComponentTypeBuilder<G>& b) {
    // The four colours sit inside the colors member, where a plain member pointer cannot reach, so
    // each has a Custom lambda. In a template they are flat keys next to interactable.
    b.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("pressedScale", &Selectable::pressedScale)
        .Custom("normalColor", [](G& s, const Json& j,
                                  BindContext& c) { FieldCodec<Color>::Bind(s.colors.normalColor, j, c); })
        .Custom("highlightedColor",
                [](G& s, const Json& j, BindContext& c) {
                    FieldCodec<Color>::Bind(s.colors.highlightedColor, j, c);
                })
        .Custom("pressedColor", [](G& s, const Json& j,
                                   BindContext& c) { FieldCodec<Color>::Bind(s.colors.pressedColor, j, c); })
        .Custom("disabledColor", [](G& s, const Json& j, BindContext& c) {
            FieldCodec<Color>::Bind(s.colors.disabledColor, j, c);
        });
}

template <class L>
void LayoutGroupFields(ComponentTypeBuilder<L>& b) {
    b.Field("childAlignment", &LayoutGroup::childAlignment)
        .Custom("padding", [](L& g, const Json& j, BindContext& ctx) {
            // [left, right, top, bottom], or one number for all four.
            if (j.is_number_integer()) {
                // The number 8 gives {8, 8, 8, 8}. Only an integer takes this path: a lone 8.5
                // goes on to the array check and is reported there.
                int v = j.get<int>();
                g.padding = {v, v, v, v};
                return;
            }
            if (!j.is_array() || j.size() != 4) ctx.Fail("padding is [left, right, top, bottom]");
            for (auto& v : j)
                if (!v.is_number()) ctx.Fail("padding is [left, right, top, bottom]");
            // The order is not clockwise as in CSS: [10, 20, 5, 0] is 10 left, 20 right, 5 top, 0
            // bottom. Fractions pass the check above and lose their decimals here, so 2.5 becomes
            // 2.
            g.padding = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
        });
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& r) {
    // These lists hold names only, so a name's place ties it to its value and the order must be
    // that of the enum. MiddleCenter is fifth in TextAnchor and has value 4. Reordering an enum
    // without its list would make templates pick the wrong setting, with no compile error.
    r.RegisterEnum<Image::Type>({"Simple", "Sliced", "Tiled", "Filled"});
    r.RegisterEnum<Image::FillMethod>({"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    r.RegisterEnum<TextAnchor>({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
    r.RegisterEnum<FontStyle>({"Normal", "Bold", "Italic", "BoldAndItalic"});
    r.RegisterEnum<HorizontalWrapMode>({"Wrap", "Overflow"});
    r.RegisterEnum<VerticalWrapMode>({"Truncate", "Overflow"});
    r.RegisterEnum<Selectable::Transition>({"None", "ColorTint", "Scale"});
    r.RegisterEnum<Slider::Direction>({"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    r.RegisterEnum<ScrollRect::MovementType>({"Unrestricted", "Elastic", "Clamped"});
    r.RegisterEnum<GridLayoutGroup::Corner>({"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    r.RegisterEnum<GridLayoutGroup::Axis>({"Horizontal", "Vertical"});
    r.RegisterEnum<GridLayoutGroup::Constraint>({"Flexible", "FixedColumnCount", "FixedRowCount"});
    r.RegisterEnum<ContentSizeFitter::FitMode>({"Unconstrained", "MinSize", "PreferredSize"});
    r.RegisterEnum<InputField::ContentType>(
        {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Password"});

    // Registered as abstract, for the sake of its fields: Image, Text and ParticleSystem take them
    // over through Base<Graphic>, so a field added here reaches all three.
    r.RegisterAbstract<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);

    r.Register<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillCenter", &Image::fillCenter)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
        .Method("SetNativeSize", &Image::SetNativeSize);

    // Text turns raycastTarget off in its constructor, so a label lets pointer hits through unless
    // its template sets the inherited raycastTarget to true.
    r.Register<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth);

    r.Register<RectMask2D>("RectMask2D");
    r.Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);

    {
        // SelectableFields takes the builder by non-const reference, so it needs a named variable
        // instead of a chained temporary; the braces keep each b to its own component.
        auto b = r.Register<Button>("Button");
        SelectableFields(b);
        b.Field("onClick", &Button::onClick).Method("Press", &Button::Press);
    }
    {
        auto b = r.Register<Toggle>("Toggle");
        SelectableFields(b);
        b.Field("graphic", &Toggle::graphic)
            .Field("group", &Toggle::group)
            .Field("onValueChanged", &Toggle::onValueChanged)
            .Custom("isOn",
                    [](Toggle& t, const Json& j, BindContext& ctx) {
                        // isOn_ is private, so the value goes through a setter, the one that
                        // leaves onValueChanged silent but still updates the graphic. On a toggle
                        // already active in a group the group's rule applies too: others may turn
                        // off, or the last one on may stay on. The SetIsOn method below does
                        // notify.
                        bool on = false;
                        FieldCodec<bool>::Bind(on, j, ctx);
                        t.SetIsOnWithoutNotify(on);
                    })
            .Method("SetIsOn", &Toggle::SetIsOn);
    }
    r.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    {
        auto b = r.Register<Slider>("Slider");
        SelectableFields(b);
        b.Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("direction", &Slider::direction)
            .Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("onValueChanged", &Slider::onValueChanged)
            .Custom("value",
                    [](Slider& s, const Json& j, BindContext& ctx) {
                        // The value goes through the slider's setter instead of straight into a
                        // member, in the variant without notification; SetValue is the one exposed
                        // for calls.
                        float v = 0;
                        FieldCodec<float>::Bind(v, j, ctx);
                        s.SetValueWithoutNotify(v);
                    })
            .Method("SetValue", &Slider::SetValue);
    }
    r.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Field("onBeginDrag", &ScrollRect::onBeginDrag)
        .Field("onEndDrag", &ScrollRect::onEndDrag);
    {
        auto b = r.Register<Dropdown>("Dropdown");
        SelectableFields(b);
        b.Field("captionText", &Dropdown::captionText)
            .Field("captionImage", &Dropdown::captionImage)
            .Field("itemHeight", &Dropdown::itemHeight)
            .Field("itemFontSize", &Dropdown::itemFontSize)
            .Field("onValueChanged", &Dropdown::onValueChanged)
            .Custom("options",
                    [](Dropdown& d, const Json& j, BindContext& ctx) {
                        std::vector<std::string> texts;
                        FieldCodec<std::vector<std::string>>::Bind(texts, j, ctx);
                        // Clearing first makes the template's list replace the options the
                        // dropdown already held. Without it, AddOptions would put the new texts
                        // next to the old ones, and binding the same template twice would double
                        // them.
                        d.options.clear();
                        d.AddOptions(texts);
                    })
            .Custom("value", [](Dropdown& d, const Json& j, BindContext& ctx) {
                int v = 0;
                FieldCodec<int>::Bind(v, j, ctx);
                d.SetValueWithoutNotify(v);
            });
    }
    {
        auto b = r.Register<InputField>("InputField");
        SelectableFields(b);
        b.Field("textComponent", &InputField::textComponent)
            .Field("placeholder", &InputField::placeholder)
            .Field("contentType", &InputField::contentType)
            .Field("characterLimit", &InputField::characterLimit)
            .Field("onValueChanged", &InputField::onValueChanged)
            .Field("onEndEdit", &InputField::onEndEdit)
            .Custom("text", [](InputField& f, const Json& j, BindContext& ctx) {
                std::string t;
                FieldCodec<std::string>::Bind(t, j, ctx);
                f.SetTextWithoutNotify(t);
            });
    }

    r.Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    // A generic lambda, since the row and column builders are different types. The member pointers
    // name the shared base, so both calls below expose the same keys, and a field added here
    // reaches both.
    auto hv = [&](auto b) {
        LayoutGroupFields(b);
        b.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
            .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
            .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
            .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
            .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
            .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
    };
    hv(r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    hv(r.Register<VerticalLayoutGroup>("VerticalLayoutGroup"));
    {
        // The grid shares the LayoutGroup fields, but its spacing is bound through GridLayoutGroup
        // and not through the base hv names, so it is registered apart.
        auto b = r.Register<GridLayoutGroup>("GridLayoutGroup");
        LayoutGroupFields(b);
        b.Field("cellSize", &GridLayoutGroup::cellSize)
            .Field("spacing", &GridLayoutGroup::spacing)
            .Field("startCorner", &GridLayoutGroup::startCorner)
            .Field("startAxis", &GridLayoutGroup::startAxis)
            .Field("constraint", &GridLayoutGroup::constraint)
            .Field("constraintCount", &GridLayoutGroup::constraintCount);
    }
    r.Register<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);

    {
        auto b = r.Register<ParticleSystem>("ParticleSystem");
        b.Base<Graphic>()
            .Field("sprite", &ParticleSystem::sprite)
            .Field("duration", &ParticleSystem::duration)
            .Field("loop", &ParticleSystem::loop)
            .Field("playOnAwake", &ParticleSystem::playOnAwake)
            .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
            .Field("maxParticles", &ParticleSystem::maxParticles)
            .Field("rateOverTime", &ParticleSystem::rateOverTime)
            .Field("direction", &ParticleSystem::direction)
            .Field("spread", &ParticleSystem::spread)
            .Field("emitBox", &ParticleSystem::emitBox)
            .Field("gravity", &ParticleSystem::gravity)
            .Field("drag", &ParticleSystem::drag)
            .Field("startColor", &ParticleSystem::startColor)
            .Field("endColor", &ParticleSystem::endColor)
            .Field("endSizeScale", &ParticleSystem::endSizeScale)
            .Field("seed", &ParticleSystem::seed)
            .Custom(
                "bursts",
                [](ParticleSystem& p, const Json& j, BindContext& ctx) {
                    // [[time, count], ...]
                    if (!j.is_array()) ctx.Fail("bursts is [[time, count], ...]");
                    // The old bursts go first, so the template's list replaces them. [[0, 20],
                    // [1.5, 5]] gives two entries, {0, 20} and {1.5, 5}; an empty array leaves no
                    // bursts at all.
                    p.bursts.clear();
                    for (auto& b : j) {
                        // The time may be any number, but the count must be written as an integer:
                        // [0.5, 10] passes, while [0.5, 10.0] is reported, as 10.0 is read as a
                        // float.
                        if (!b.is_array() || b.size() != 2 || !b[0].is_number() || !b[1].is_number_integer())
                            ctx.Fail("bursts is [[time, count], ...]");
                        p.bursts.push_back({b[0].get<float>(), b[1].get<int>()});
                    }
                })
            .Method("Play", &ParticleSystem::Play)
            .Method("Stop", &ParticleSystem::Stop);
        // These members each accept a number or a pair: a startSpeed of 200 sets both ends to 200,
        // [100, 200] sets them apart. They need RangeField because Field does not go through
        // ReadRange.
        RangeField(b, "startLifetime", &ParticleSystem::startLifetime);
        RangeField(b, "startSpeed", &ParticleSystem::startSpeed);
        RangeField(b, "startSize", &ParticleSystem::startSize);
        RangeField(b, "startRotation", &ParticleSystem::startRotation);
        RangeField(b, "angularVelocity", &ParticleSystem::angularVelocity);
    }
}

}  // namespace engine
