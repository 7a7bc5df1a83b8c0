/*
 * Draws the shading scene with fixed-function OpenGL and lights it for the sun's position at the
 * scene's time of day. DrawEnvironment passes bodies, windows and shadows to DrawObjects, and from
 * there control goes down through DrawObject and DrawPrimitive to DrawVertex. SetupLighting gets
 * its angles from SceneSunAngles and its colours from LightsAtAltitude, which touch no OpenGL
 * state. The other functions work on the current context, whose colour, blending and matrix carry
 * over from call to call, so the order of calls matters.
 */
#include "shading/SceneDrawing.h"

#include "math/VectorGeometry.h"
#include "solar/SolarGeometry.h"

#include <GL/gl.h>

#include <numbers>

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kNormalLength = 0.6; ///< m, of the drawn normals
constexpr double kDusk = 10.0;        ///< degrees either side of the horizon
// The lights are directional, so only the sign, which reverses the ray's direction, affects them;
// the length does not.
constexpr double kLightDistance = -100.0;
constexpr int kGridLines = 10;

// Colours are packed with red in the lowest byte: 0x204080 gives red 0x80, green 0x40 and blue
// 0x20.
std::uint8_t Red(std::uint32_t colour)
{
    return colour & 0xFF;
}
std::uint8_t Green(std::uint32_t colour)
{
    return (colour >> 8) & 0xFF;
}
std::uint8_t Blue(std::uint32_t colour)
{
    return (colour >> 16) & 0xFF;
}

// Multiplies onto the current matrix, so callers wrap it in a push and pop. For a list of scale,
// then translate, glTranslated is issued first and glScaled second, and a vertex is scaled before
// it is moved.
void ApplyManipulations(const tagOGLOBJECT& object)
{
    // Last first, so that OpenGL applies them to a vertex first to last, as the shadow code does.
    for (auto m = object.manipulations.rbegin(); m != object.manipulations.rend(); ++m) {
        const WdGeVector3d& v = m->vector;
        switch (m->kind) {
        case tagMXMANIP::kScale:
            glScaled(v.x, v.y, v.z);
            break;
        case tagMXMANIP::kTranslate:
            glTranslated(v.x, v.y, v.z);
            break;
        case tagMXMANIP::kRotate:
            glRotated(m->angle, v.x, v.y, v.z);
            break;
        }
    }
}

} // namespace

void DrawVertex(const tagVERTEX& vertex, bool skipColour)
{
    // Skipping leaves the current colour in force, which is how DrawObject paints a selected
    // object in its highlight colour.
    if (!skipColour) {
        if (vertex.alpha < 255)
            glColor4ub(Red(vertex.colour), Green(vertex.colour), Blue(vertex.colour), vertex.alpha);
        else
            glColor3ub(Red(vertex.colour), Green(vertex.colour), Blue(vertex.colour));
    }
    if (vertex.hasTextureCoordinates)
        glTexCoord2f(vertex.s, vertex.t);
    glNormal3d(vertex.normal.x, vertex.normal.y, vertex.normal.z);
    // Must come last: glVertex takes up the colour, texture coordinates and normal that are
    // current at that moment.
    glVertex3d(vertex.position.x, vertex.position.y, vertex.position.z);
}

void DrawPrimitive(const tagPRIMITIVE& primitive, bool skipVertexColours)
{
    // Blending is switched both ways, so that no primitive inherits the setting of the one before.
    if (primitive.blend) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    // Zero leaves the shade model that was last set.
    if (primitive.shadeModel != 0)
        glShadeModel(primitive.shadeModel);
    glEnable(GL_COLOR_MATERIAL);
    // Ambient and diffuse reflection follow the current colour from here on, so vertex and
    // highlight colours also show under lighting.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, primitive.ambient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, primitive.diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, primitive.specular.data());
    glMateriali(GL_FRONT_AND_BACK, GL_SHININESS, primitive.shininess);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, primitive.emission.data());
    glBegin(primitive.mode);
    for (const tagVERTEX& vertex : primitive.vertices)
        DrawVertex(vertex, skipVertexColours);
    glEnd();
}

void DrawObject(const tagOGLOBJECT& object)
{
    glPushMatrix();
    ApplyManipulations(object);
    for (const auto& primitive : object.primitives) {
        // glColor3ub also sets alpha to 1, so the vertices' own transparency is not used while the
        // object is selected.
        if (object.selected)
            glColor3ub(Red(object.highlightColour), Green(object.highlightColour),
                       Blue(object.highlightColour));
        DrawPrimitive(*primitive, object.selected != 0);
    }
    glPopMatrix();
}

void DrawObjects(const COGLObjectsContainer& objects)
{
    for (std::size_t i = 0; i < objects.GetCount(); ++i) {
        const tagOGLOBJECT& object = objects.GetAt(i);
        if (!object.visible)
            continue;
        // Used in selection mode, where a hit reports the object's id. The caller must already
        // have pushed a name, as glLoadName only replaces the top of the stack; in normal
        // rendering it is ignored.
        glLoadName(GLuint(object.id));
        DrawObject(object);
    }
}

void DrawObjectNormals(const COGLObjectsContainer& objects)
{
    for (std::size_t i = 0; i < objects.GetCount(); ++i) {
        const tagOGLOBJECT& object = objects.GetAt(i);
        if (!object.visible)
            continue;
        // Name 0 stands for no object, so a hit on a normal's line does not pick the element.
        glLoadName(0);
        glPushMatrix();
        ApplyManipulations(object);
        glColor3ub(Red(object.highlightColour), Green(object.highlightColour), Blue(object.highlightColour));
        glDisable(GL_BLEND);
        glEnable(GL_COLOR_MATERIAL);
        glBegin(GL_LINES);
        for (const auto& primitive : object.primitives) {
            for (const tagVERTEX& v : primitive->vertices) {
                // The length is measured before the object's manipulations, so a scaled object
                // also scales its normals. Unscaled, a vertex at z = 1 with an upward unit normal
                // gets a line to z = 1.6.
                const WdGeVector3d end = v.position + kNormalLength * v.normal;
                glVertex3d(v.position.x, v.position.y, v.position.z);
                glVertex3d(end.x, end.y, end.z);
            }
        }
        glEnd();
        glPopMatrix();
    }
}

void DrawEnvironment(const CEnvironment& scene, bool showNormals)
{
    // Blending mixes with what is already in the frame buffer, so bodies have to be drawn before
    // the windows and shadows through which they may show.
    for (const COGLObjectsContainer* list : {&scene.GetBodies(), &scene.GetWindows(), &scene.GetShadows()})
        DrawObjects(*list);
    if (showNormals)
        for (const COGLObjectsContainer* list :
             {&scene.GetBodies(), &scene.GetWindows(), &scene.GetShadows()})
            DrawObjectNormals(*list);
}

void DrawGroundGrid(double size, double x0, double y0, double z)
{
    glColor3ub(0, 0, 255);
    glPushMatrix();
    // Shifts the lines slightly out of the plane z, so that they do not compete with a surface
    // there in the depth test.
    glTranslatef(0.0f, -0.0033f, 0.0033f);
    if (size > 0) {
        glBegin(GL_LINES);
        // The bound is inclusive: eleven lines each way enclose ten fields, 0.5 apart for a size
        // of 5.
        for (int i = 0; i <= kGridLines; ++i) {
            const double d = size * i / kGridLines;
            glVertex3d(x0, y0 + d, z);
            glVertex3d(x0 + size, y0 + d, z);
            glVertex3d(x0 + d, y0, z);
            glVertex3d(x0 + d, y0 + size, z);
        }
        glEnd();
    }
    glPopMatrix();
}

SceneLights LightsAtAltitude(double altitude)
{
    SceneLights lights;
    lights.sun = {0.7f, 0.7f, 0.63f, 1.0f};
    lights.sky = {0.35f, 0.42f, 0.56f, 1.0f};
    // The altitude is in degrees. From 10 up only the sun is lit, from -10 down only the sky, and
    // in between both are.
    lights.sunOn = altitude > -kDusk;
    lights.skyOn = altitude < kDusk;
    if (lights.sunOn && lights.skyOn) {
        // f rises from 0 at -10 degrees to 1 at +10, so each light fades to black at one end and
        // meets its full colour at the other without a jump. On the horizon f and g are 0.5, which
        // gives the sun a red of 0.5 * (0.7 - 0.105) = 0.2975 and the sky 0.5 * (0.35 + 0.07) =
        // 0.21.
        const float f = float((altitude + kDusk) / (2 * kDusk));
        const float g = 1.0f - f;
        lights.sun = {f * (0.7f - 0.21f * g), f * (0.7f - 0.539f * g), f * (0.63f - 0.469f * g), f};
        lights.sky = {g * (0.35f + 0.14f * f), g * (0.42f - 0.259f * f), g * (0.56f - 0.399f * f), g};
    }
    return lights;
}

std::pair<double, double> SceneSunAngles(const CEnvironment& scene)
{
    ShadingSite site = scene.GetSite();
    // A month of 0 or less means that no site is given; the substitute goes into the local copy
    // only.
    if (site.month <= 0)
        site = {50.0, 5.0, 1.0, 5, 21};
    const int dayOfYear = CalcDayOfYear(site.month, site.day);
    // Each hour of time zone is 15 degrees of longitude, so zone 1 has its meridian at 15 degrees.
    const double meridian = 15.0 * site.timeZone * kRadians;
    const double latitude = site.latitude * kRadians;
    const double longitude = site.longitude * kRadians;
    const double time = scene.GetTimeOfDay();
    const double altitude = CalcSolarAltitude(latitude, longitude, dayOfYear, meridian, time);
    // The azimuth is derived from the altitude, which therefore has to be found first; both are
    // returned in radians.
    return {altitude, CalcSolarAzimuth(altitude, latitude, longitude, dayOfYear, meridian, time)};
}

void SetupLighting(const CEnvironment& scene, bool on)
{
    if (!on) {
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
        return;
    }
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
    const auto [altitude, azimuth] = SceneSunAngles(scene);
    const SceneLights lights = LightsAtAltitude(altitude / kRadians);
    const WdGeVector3d sun = WdGeRay3d::FromPointAndAngles({}, azimuth, altitude).PointAt(kLightDistance);
    const WdGeVector3d sky = WdGeRay3d::FromPointAndAngles({}, -azimuth, -altitude).PointAt(kLightDistance);
    const auto place = [](GLenum light, const WdGeVector3d& at, const std::array<float, 4>& colour,
                          bool lit) {
        // The last component 0 makes the light directional: its rays are parallel, and the
        // position gives only their direction.
        const GLfloat position[4] = {GLfloat(at.x), GLfloat(at.y), GLfloat(at.z), 0.0f};
        // OpenGL transforms the position by the modelview matrix current at this call, so the
        // viewing transform must already be set for the light to stay fixed in the scene.
        glLightfv(light, GL_POSITION, position);
        for (GLenum part : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR})
            glLightfv(light, part, colour.data());
        // Switched off explicitly as well, because the light may still be on from an earlier time
        // of day.
        lit ? glEnable(light) : glDisable(light);
    };
    place(GL_LIGHT0, sun, lights.sun, lights.sunOn);
    place(GL_LIGHT1, sky, lights.sky, lights.skyOn);
    glEnable(GL_LIGHTING);
}
