/*
 * Turns a sprite and an area into a patch of quads: a plain rectangle, one faded corner by corner,
 * or up to nine slices. When `amount` is below 1, the finished patch is cut by half-planes to the
 * filled part, so every kind of picture fills the same way. Prepare works apart from this and only
 * shifts where the result lands on the screen.
 */
#include "engine/ui/graphics/image.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"
#include "engine/ui/canvas/attributes.h"
#include "engine/ui/graphics/polygon.h"

namespace engine {
namespace {

const ComponentType<Image> imageType("Image");

// The side of a line through `point` toward which `inward` points.
struct HalfPlane {
    Vec2 point;
    Vec2 inward;
};

void AddWithin(Patch& patch, const Patch& whole, std::initializer_list<HalfPlane> sides) {
    Polygon polygon;
    for (const Quad& quad : whole.quads) {
        polygon.Reset(quad);
        // Each quad is cut by all sides in turn, so what stays is the part they have in common.
        for (const HalfPlane& side : sides) {
            polygon.Cut([&](Vec2 position) { return glm::dot(position - side.point, side.inward); });
        }
        patch.AddFan(polygon.Corners());
    }
}

// Angles run clockwise from the top. Only up to half a turn is convex, so the sector is cut in two.
void AddSector(Patch& patch, const Patch& whole, Vec2 centre, float fromDegrees, float toDegrees) {
    // Gives the direction of clockwise travel at an angle, which is square to the ray there: (1,
    // 0) at the top, (0, -1) at 90 degrees on the right.
    const auto clockwiseOf = [](float degrees) {
        return Vec2(std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees)));
    };
    // From 0 to 270 degrees the middle is 135, and the halves 0 to 135 and 135 to 270 are each
    // convex.
    const Vec2 middle = clockwiseOf((fromDegrees + toDegrees) / 2);
    AddWithin(patch, whole, {{centre, clockwiseOf(fromDegrees)}, {centre, -middle}});
    AddWithin(patch, whole, {{centre, middle}, {centre, -clockwiseOf(toDegrees)}});
}

}  // namespace

void Image::Load(const Properties& properties) {
    Graphic::Load(properties);
    ReadSprite(properties, "sprite", sprite);
    properties.ReadChoice("fill", fill,
                          {{"right", Fill::Right},
                           {"left", Fill::Left},
                           {"up", Fill::Up},
                           {"down", Fill::Down},
                           {"clockwise", Fill::Clockwise},
                           {"counterclockwise", Fill::Counterclockwise}});
    properties.Read("amount", amount);
    properties.Read("fillStart", fillStartDegrees);
    properties.Read("border", borderScale);
    properties.Read("keepAspect", keepAspect);
    properties.Read("hollow", hollow);
    properties.Read("opaque", opaque);
}

void Image::SetAnimated(std::string_view property, const Vec4& value) {
    Graphic::SetAnimated(property, value);
    if (property == "fill") SetFillAmount(value.x);
}

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->size);
}

// Frames and rules have thin lines, which blur between pixels. Other pictures stay free to glide.
void Image::Prepare(View& view) {
    if (!Stretches() || !view.toScreen.IsUpright()) return;
    const Vec2 corner = view.toScreen.Apply(view.area.min);
    // A corner at 10.4 moves the whole image by -0.4, so its size stays as it was.
    view.toScreen.origin += glm::round(corner) - corner;
}

Shape Image::MakeShape(const Area& area) {
    if (area.IsEmpty() || amount <= 0) return {};
    // A faded sprite is drawn without its texture, by the opacity of its corners. A sliced one
    // keeps the texture even if it has a fade.
    const bool faded = sprite && sprite->fade && !sprite->IsSliced();
    Patch patch{.texture = sprite && !faded ? sprite->texture : nullptr, .opaque = opaque || !sprite};
    if (!sprite) {
        patch.AddRectangle(area, {});
    } else if (faded) {
        const Area fitted = Fitted(area);
        patch.AddRectangle(fitted, {});
        // Fractions are taken of the fitted rectangle, so the fade spans the picture and not the
        // room around it.
        for (Corner& corner : patch.quads.back())
            corner.opacity = sprite->OpacityAt(fitted.FractionOf(corner.position));
    } else if (sprite->IsSliced()) {
        AddSlices(patch, area);
    } else {
        patch.AddRectangle(Fitted(area), sprite->uvs);
    }
    // The fill is measured over the patch's own bounds, not over the node's area, which may be
    // larger when the aspect is kept.
    return {amount < 1 ? Filled(patch, patch.bounds) : std::move(patch)};
}

// Needs a sprite once keepAspect is set; MakeShape calls it only with one.
Area Image::Fitted(const Area& area) const {
    if (!keepAspect) return area;
    const Vec2 room = area.Size() / sprite->size;
    // A 50 by 50 sprite in 200 by 100 has room for 4 and 2 times its size. The smaller gives 100
    // by 100, so the area grows by -50 on the left and right and stays centred.
    return area.Grown((sprite->size * std::min(room.x, room.y) - area.Size()) / 2.0f);
}

void Image::AddSlices(Patch& patch, const Area& area) const {
    const Insets& slice = sprite->slice;
    // Borders that would overlap shrink together.
    const Vec2 scale = glm::min(Vec2(borderScale), area.Size() / glm::max(slice.Total(), 1e-3f));
    const std::array lines{area.min, area.min + slice.Low() * scale, area.max - slice.High() * scale,
                           area.max};
    // These depend on the sprite alone, so a shrunken border still shows its whole slice.
    const std::array uvs{sprite->uvs.min, sprite->uvs.At(slice.Low() / sprite->size),
                         sprite->uvs.At(1.0f - slice.High() / sprite->size), sprite->uvs.max};

    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            if (hollow && row == 1 && column == 1) continue;
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                // The same cell of both grids is used, which keeps each piece of the picture on
                // its own part of the area.
                return Area{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            patch.AddRectangle(cell(lines), cell(uvs));
        }
    }
}

Patch Image::Filled(const Patch& whole, const Area& area) const {
    Patch patch{.texture = whole.texture};
    const Vec2 centre = area.At(Vec2(0.5f));
    const float turn = amount * 360;
    const auto growToward = [&](Vec2 direction) {
        // Growing right over 0 to 100 with an amount of 0.3 puts the line at 50 + 100 * (0.3 -
        // 0.5) = 30. The half-plane looks back against the direction, so 0 to 30 stays.
        AddWithin(patch, whole, {{centre + direction * area.Size() * (amount - 0.5f), -direction}});
    };
    switch (fill.value_or(Fill::Right)) {
        case Fill::Right:
            growToward({1, 0});
            break;
        case Fill::Left:
            growToward({-1, 0});
            break;
        case Fill::Up:
            growToward({0, 1});
            break;
        case Fill::Down:
            growToward({0, -1});
            break;
        case Fill::Clockwise:
            AddSector(patch, whole, centre, fillStartDegrees, fillStartDegrees + turn);
            break;
        case Fill::Counterclockwise:
            // The sector ends at the start angle: a quarter from 0 covers -90 to 0 degrees, the
            // upper left.
            AddSector(patch, whole, centre, fillStartDegrees - turn, fillStartDegrees);
            break;
    }
    return patch;
}

}  // namespace engine
