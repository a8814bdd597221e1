#pragma once

#include <optional>

#include "engine/render/shapes/terrain.h"

namespace engine {

// Turns the shape elements of a template into triangles. Values shown are the defaults. <Use>, <Define> and
// <Repeat> work among shapes too, so a shape with several parts can live in a file whose root is a <Group>.
//
// Shapes, centred on their origin:
//   <Box size="1,1,1" taper="1,1" lean="0,0"/>     the top face scaled and shifted in x and z
//   <Sphere radius="0.5" segments="8" rings="5" dome="false"/>
//   <Cylinder radius="0.5" topRadius="" height="1" segments="8" open="false"/>     along y; <Cone> likewise
//   <Lathe profile="r,y; r,y ..." colors="" segments="8"/>     about y; the profile runs up the outside
//   <Torus radius="1" tube="0.1" depth="(2*tube)" segments="24" sides="6"/>     upright, the hole along z
//   <Disc radius="0.5" innerRadius="0" segments="16" edgeColor=""/>     upright, seen from -z
//   <Quad size="1,1"/>     upright, seen from -z; rotation="90,0,0" lays it on the ground
//   <Extrude points="x,y; x,y ..." depth="1"/>     an outline without holes, thickened along z
//   <Tube points="x,y,z; ..." radius="0.1" endRadius="" sides="4"/>     struts, branches, cables
//   <Terrain/> (see terrain.h) and <Sky/> (see sky_shape.h)
// The round ones take start="0" and arc="360" in degrees from +x: a torus with arc="180" is an arch.
//
// Containers, which repeat their children:
//   <Group>
//   <Mirror axis="x">     and their mirror image; "xz" makes four
//   <Ring count="6" axis="y" radius="0" start="0" arc="360">     each moved `radius` along +z (+y about z)
//   <Array count="1,1,1" step="1,1,1" centered="false">
//   <Scatter count="10" area="100,100" (or radii="inner,outer") sizes="1,1" turn="360" tilt="0" spacing="0"
//            heights="lowest,highest" maxSlope="90" shade="0" seed="1">
//       one child chosen at random for each place, standing on the terrain if there is one; `shade` varies
//       their brightness; <Avoid at="x,z; ..." radius="10"/> among the children keeps a spot or a way free
//
// On any of them:
//   position, rotation, scale
//   color, topColor     for what has no colour yet; with `topColor`, a gradient along its own y
//   glow="0"            1 ignores the light
//   vary="0"            changes the brightness of each face by up to this part
//   rough="0"           moves each corner by up to this distance, for rocks and foliage; `seed` picks how
//   standing="false"    puts the lowest point, not the centre, at the origin
//   bottomless="false"  leaves out the faces that it would stand on
//   solid="true"        false leaves it out of a mesh collider
//   tile=""             the width and height of one repeat of the texture; a shape is one repeat otherwise.
//                       u runs along z, or along x on faces that look along z
//   onTerrain="false"   adds the height of the mesh's last <Terrain> at its position; on a Mirror, Ring or
//                       Array, that at each copy. Positions must be the terrain's, so not in a moved group
class ShapeBuilder {
public:
    static Geometry BuildChildren(const Properties& parent);

private:
    Geometry Build(const Properties& element);
    Geometry BuildUnplaced(const Properties& element, const Mat4& pose);
    Geometry Repeat(const Properties& element, const std::vector<Mat4>& places, const Mat4& pose);
    Geometry Scatter(const Properties& element, const Mat4& pose);
    // What lifts the point `at` of an element with this pose by the terrain's height, in the element's space.
    Mat4 Lift(const Properties& element, const Vec3& at, const Mat4& pose) const;

    std::optional<Terrain> terrain;
};

}  // namespace engine
