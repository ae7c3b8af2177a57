// The lighting part of the generated vertex shader.
#include <vector>

#include "fixedfunc/fpe/shader_writer.h"

namespace tarno {
namespace {

// The names in which the two faces differ, and which of its material's colours gl_Color stands in for.
struct lit_face {
  // Goes into the names of built-in and generated uniforms, as in gl_FrontMaterial or
  // _tarno_BackLightProduct_0.
  std::string_view side;
  std::string_view color;
  std::string_view secondary_color;
  std::string_view term_prefix;
  std::string_view facing;  // how a dot product with the normal compares to 0 when the face is lit
  // Makes a dot product positive for the face: the back face is lit where the product is negative,
  // so it takes a minus.
  std::string_view sign;
  bool has_shininess;
  bool color_material;
  color_material_code tracked;

  // Whether gl_Color replaces this property of the material. The combined code counts for ambient
  // and for diffuse, and without colour material nothing is tracked.
  bool tracks(color_material_code property) const {
    using enum color_material_code;
    return color_material &&
           (tracked == property || (tracked == ambient_and_diffuse && (property == ambient || property == diffuse)));
  }

  std::string material(color_material_code property, std::string_view member) const {
    return tracks(property) ? "gl_Color" : formatted("gl_%0Material.%1", side, member);
  }

  // The material's colour times the light's.
  std::string product(color_material_code property, int light, std::string_view member) const {
    // For the diffuse colour of light 2 on the back this gives "gl_Color.xyz *
    // _tarno_LightSource_2.diffuse.xyz" when tracked, and "_tarno_BackLightProduct_2.diffuse.xyz"
    // when not. The first form is why the light structures carry ambient and diffuse colours under
    // colour material.
    return formatted(
        tracks(property) ? "gl_Color.xyz * _tarno_LightSource_%1.%2.xyz" : "_tarno_%0LightProduct_%1.%2.xyz", side,
        light, member);
  }

  std::string shininess() const {
    return formatted(color_material ? "gl_%0Material.shininess" : "_tarno_%0Material_shininess", side);
  }

  std::string alpha() const {
    return tracks(color_material_code::diffuse) ? "gl_Color.a" : formatted("_tarno_%0Material_alpha", side);
  }
};

using lit_faces = std::vector<lit_face>;

lit_faces faces_of(const shader_writer& shader) {
  const fpe_key& key = shader.key;
  // The front face has to stay first, as declare_lighting passes faces.front() on as the front.
  lit_faces faces{{"Front", "Color", "SecColor", "", ">", "", key.get(key_field::front_shininess),
                   shader.color_material, key.get(key_field::front_color_material)}};
  if (shader.two_sided) {
    faces.push_back({"Back", "BackColor", "SecBackColor", "back_", "<", "-", key.get(key_field::back_shininess),
                     shader.color_material, key.get(key_field::back_color_material)});
  }
  return faces;
}

void declare_structures(shader_writer& shader) {
  constexpr std::string_view light_source =
      "struct _tarno_FPELightSourceParameters%0\n{\n%1   highp vec4 specular;\n   highp vec4 position;\n"
      "   highp vec3 spotDirection;\n   highp float spotExponent;\n   highp float spotCosCutoff;\n%2};\n";
  constexpr std::string_view attenuation =
      "   highp float constantAttenuation;\n   highp float linearAttenuation;\n   highp float quadraticAttenuation;\n";
  constexpr std::string_view colors = "   highp vec4 ambient;\n   highp vec4 diffuse;\n";

  // The suffix is the light_positional bit of the lights that use the structure. Only positional
  // lights, suffix 1, get the attenuation members.
  shader.declare(light_source, 1, shader.color_material ? colors : "", attenuation);
  shader.declare(light_source, 0, shader.color_material ? colors : "", "");
  shader.declare("struct _tarno_LightProducts\n{\n%0   highp vec4 specular;\n};\n", colors);
}

void declare_material(shader_writer& shader, const lit_face& front) {
  const bool back_tracks_diffuse =
      shader.key.get(key_field::back_color_material) == color_material_code::ambient_and_diffuse;
  // The front tracking diffuse implies that colour material is on, so both faces read their
  // shininess from the gl_ materials and their alpha from gl_Color, and none of these uniforms
  // would be used.
  if (front.tracks(color_material_code::diffuse) && back_tracks_diffuse) return;
  shader.declare("uniform highp float _tarno_FrontMaterial_shininess;\n");
  shader.declare("uniform highp float _tarno_FrontMaterial_alpha;\n");
  if (shader.two_sided) shader.declare("uniform highp float _tarno_BackMaterial_shininess;\n");
  shader.declare("uniform highp float _tarno_BackMaterial_alpha;\n");
}

// The colour before any light: emission and the ambient light of the scene.
void emit_scene_color(shader_writer& shader, const lit_faces& faces) {
  using enum color_material_code;
  // If neither colour comes from the vertex, the sum is the same for the whole draw and is read
  // ready-made from sceneColor. One tracking face is enough to have both faces summed in the
  // shader.
  const auto depends_on_vertex = [](const lit_face& face) { return face.tracks(emission) || face.tracks(ambient); };
  if (std::none_of(faces.begin(), faces.end(), depends_on_vertex)) {
    for (const lit_face& face : faces) shader.emit("%0 = gl_%1LightModelProduct.sceneColor;\n", face.color, face.side);
    return;
  }
  for (const lit_face& face : faces) shader.emit("%0 = %1;\n", face.color, face.material(emission, "emission"));
  for (const lit_face& face : faces) {
    shader.emit("%0 += %1*gl_LightModel.ambient;\n", face.color, face.material(ambient, "ambient"));
  }
}

// Sets VP, the direction to the light, and att, the share of it that arrives.
void emit_incidence(shader_writer& shader, int light) {
  const bool positional = shader.key.get(key_field::light_positional, light);
  const bool spot = shader.key.get(key_field::light_spot, light);
  const std::string source = formatted("_tarno_LightSource_%0", light);

  shader.emit("// light %0 on, light_direction=%1, light_cutoff180=%2\n", light, positional, spot);
  if (positional) {
    // The length has to be taken before VP is normalized, because the attenuation depends on the
    // real distance.
    shader.emit("VP = %0.position.xyz/%0.position.w - vertex.xyz;\nlVP = length(VP);\n", source);
    // With factors of 1, 0 and 0.25 and a distance of 2 this is 1/(1 + 2*(0 + 0.25*2)) = 0.5.
    shader.emit("att = 1.0/(%0.constantAttenuation + lVP*(%0.linearAttenuation + %0.quadraticAttenuation * lVP));\n",
                source);
    shader.emit("VP = normalize(VP);\n");
  } else {
    // A directional light is equally strong everywhere, and its position is used as the direction
    // itself.
    shader.emit("att = 1.0;\nVP = normalize(%0.position.xyz);\n", source);
  }
  if (!spot) return;
  shader.emit("spot = max(dot(-VP, normalize(%0.spotDirection)), 0.);\n", source);
  // The cosine of a 90 degree cutoff is not above 0, and would let in everything behind the light.
  shader.emit("if(spot==0. || spot<%0.spotCosCutoff) spot=0.0; else spot=pow(spot, %0.spotExponent);\n", source);
  // Both branches above have set att by now, so a spot narrows directional lights too.
  shader.emit("att *= spot;\n");
}

void emit_specular(shader_writer& shader, const lit_face& face, int light) {
  std::string term = face.product(color_material_code::specular, light, "specular");
  // Without shininess the exponent would be 0 and the power 1, so the term is left as it is. The
  // sign keeps the base of pow positive for the back face, as pow is undefined for a negative one.
  if (face.has_shininess) term = formatted("pow(%0lVP, %1)*%2", face.sign, face.shininess(), term);
  // "%10." is placeholder 1 followed by "0.", which gives "nVP>0." for the front and "nVP<0." for
  // the back. Testing nVP as well keeps highlights off a face turned away from the light.
  shader.emit("%0ss = (nVP%10. && lVP%10.)?(%2):vec3(0.);\n", face.term_prefix, face.facing, term);
}

void emit_light(shader_writer& shader, const lit_faces& faces, int light) {
  emit_incidence(shader, light);
  for (const lit_face& face : faces) {
    shader.emit("%0aa = %1;\n", face.term_prefix, face.product(color_material_code::ambient, light, "ambient"));
  }
  // Needs the VP that emit_incidence has just set. Both faces use this one product: at -0.6 the
  // front gets no diffuse light and the back gets 0.6 of it.
  shader.emit("nVP = dot(normal, VP);\n");
  for (const lit_face& face : faces) {
    shader.emit("%0dd = (nVP%10.)?(%2nVP * %3):vec3(0.);\n", face.term_prefix, face.facing, face.sign,
                face.product(color_material_code::diffuse, light, "diffuse"));
  }
  // lVP is used again here, now for the cosine between the normal and the half vector; the
  // distance it held has already gone into att. Without a local viewer the eye counts as
  // infinitely far away along z.
  shader.emit("hi = normalize(VP + %0);\nlVP = dot(normal, hi);\n",
              shader.key.get(key_field::local_viewer) ? "normalize(-vertex.xyz)" : "vec3(0., 0., 1.)");
  for (const lit_face& face : faces) emit_specular(shader, face, light);
  for (const lit_face& face : faces) {
    // Attenuation scales the ambient part too. The joint form simply leaves placeholder 1, the
    // secondary colour, unused.
    shader.emit(shader.separate_specular ? "%0.rgb += att*(%2aa+%2dd);\n%1.rgb += att*(%2ss);\n"
                                         : "%0.rgb += att*(%2aa+%2dd+%2ss);\n",
                face.color, face.secondary_color, face.term_prefix);
  }
  shader.emit("// end of light %0\n", light);
}

}  // namespace

void declare_lighting(shader_writer& shader) {
  const lit_faces faces = faces_of(shader);
  // The structures come first because GLSL needs a type declared before the uniforms that use it.
  declare_structures(shader);
  declare_material(shader, faces.front());
  for_each_bit(shader.lights, [&](int light) {
    shader.declare("uniform _tarno_FPELightSourceParameters%0 _tarno_LightSource_%1;\n",
                   shader.key.get(key_field::light_positional, light), light);
    for (const lit_face& face : faces) {
      shader.declare("uniform _tarno_LightProducts _tarno_%0LightProduct_%1;\n", face.side, light);
    }
  });
}

// The emitted code reads `normal` and `vertex` without declaring them, so the caller must have
// emitted both before this.
void emit_lighting(shader_writer& shader) {
  const lit_faces faces = faces_of(shader);
  shader.emit("// ColorMaterial On/Off=%0 Front = %1 Back = %2\n", shader.color_material,
              shader.key.get(key_field::front_color_material), shader.key.get(key_field::back_color_material));
  emit_scene_color(shader, faces);
  // Separate specular adds to this colour light by light, so it needs a start value. With colour
  // sum alone it stays 0.
  if (shader.separate_specular || shader.color_sum) {
    for (const lit_face& face : faces) shader.emit("%0=vec4(0.);\n", face.secondary_color);
  }
  // One set of working variables serves all lights, which overwrite it in turn, so it is declared
  // once ahead of them.
  shader.emit("highp float att;\nhighp float spot;\nhighp vec3 VP;\nhighp float lVP;\nhighp float nVP;\n");
  shader.emit("highp vec3 aa,dd,ss;\nhighp vec3 hi;\n");
  if (shader.two_sided) shader.emit("highp vec3 back_aa,back_dd,back_ss;\n");

  for_each_bit(shader.lights, [&](int light) { emit_light(shader, faces, light); });

  // Alpha doesn't build up over the lights: it is replaced by that of the diffuse material.
  // Clamping waits until the sum is complete, so that the order of the lights can't change the
  // result.
  for (const lit_face& face : faces) shader.emit("%0.a = %1;\n%0 = clamp(%0, 0., 1.);\n", face.color, face.alpha());
  if (shader.separate_specular) {
    for (const lit_face& face : faces) shader.emit("%0.rgb = clamp(%0.rgb, 0., 1.);\n", face.secondary_color);
  }
}

}  // namespace tarno
