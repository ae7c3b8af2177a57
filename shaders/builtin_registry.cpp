/*
 * Sorts a program's attributes and uniforms, one name at a time, into the fields of a
 * builtin_locations. Matrices are settled first; any other uniform's name loses the common prefix
 * and goes to the lighting, texturing and remaining checks in turn, until one claims it. A claim
 * stores the uniform where a field fits and marks its part as used, so the record grows from call
 * to call. A false result means that the name was not recognised and nothing was stored.
 */
#include "shaders/builtin_registry.h"

#include <optional>
#include <string>

#include "hardware_caps.h"
#include "shaders/glsl_conversion.h"

namespace tarno {
namespace {

constexpr std::string_view builtin_prefix = "_tarno_";
constexpr std::array<std::string_view, side_count> side_prefixes{"Front", "Back"};
// A letter's position is the first index into eye_plane and object_plane: R is 2.
constexpr std::string_view plane_letters = "STRQ";

// The first member of a table whose text occurs in a name is the one that is meant.
template <class Group>
struct member {
  std::string_view text;
  // A pointer to member lets one search, store_member, serve the tables of different groups.
  builtin_uniform Group::*field;
};

constexpr member<light_locations> light_members[]{
    {".ambient", &light_locations::ambient},
    {".diffuse", &light_locations::diffuse},
    {".specular", &light_locations::specular},
    {".position", &light_locations::position},
    {".halfVector", &light_locations::half_vector},
    {".spotDirection", &light_locations::spot_direction},
    {".spotExponent", &light_locations::spot_exponent},
    {".spotCutoff", &light_locations::spot_cutoff},
    {".spotCosCutoff", &light_locations::spot_cos_cutoff},
    {".constantAttenuation", &light_locations::constant_attenuation},
    {".linearAttenuation", &light_locations::linear_attenuation},
    {".quadraticAttenuation", &light_locations::quadratic_attenuation},
};

// Shininess has two spellings here, and both lead to the same field.
constexpr member<material_locations> material_members[]{
    {".emission", &material_locations::emission},   {".ambient", &material_locations::ambient},
    {".diffuse", &material_locations::diffuse},     {".specular", &material_locations::specular},
    {".shininess", &material_locations::shininess}, {"_shininess", &material_locations::shininess},
    {"_alpha", &material_locations::alpha},
};

constexpr member<light_product_locations> light_product_members[]{
    {".ambient", &light_product_locations::ambient},
    {".diffuse", &light_product_locations::diffuse},
    {".specular", &light_product_locations::specular},
};

constexpr member<fog_locations> fog_members[]{
    {"color", &fog_locations::color}, {"density", &fog_locations::density}, {"start", &fog_locations::start},
    {"end", &fog_locations::end},     {"scale", &fog_locations::scale},
};

// .sizeMin and .sizeMax must stand before .size, which occurs in both and would otherwise claim
// them.
constexpr member<point_locations> point_members[]{
    {".sizeMin", &point_locations::size_min},
    {".sizeMax", &point_locations::size_max},
    {".size", &point_locations::size},
    {".fadeThresholdSize", &point_locations::fade_threshold_size},
    {".distanceConstantAttenuation", &point_locations::distance_constant_attenuation},
    {".distanceLinearAttenuation", &point_locations::distance_linear_attenuation},
    {".distanceQuadraticAttenuation", &point_locations::distance_quadratic_attenuation},
};

// A uniform on offer, by what is left of its name.
struct candidate {
  std::string_view name;
  builtin_uniform uniform;

  bool contains(std::string_view text) const { return name.find(text) != std::string_view::npos; }

  // The converter writes `stem[1]` where the generators write `stem_1`. No limit has two digits.
  std::optional<int> index_after(std::string_view stem, int limit) const {
    // With the stem LightSource and a limit of 8, `LightSource[3].diffuse` has its separator at 11
    // and its digit at 12, which gives 3. The size test keeps both reads inside the name; a digit
    // at or above the limit gives no match.
    if (!name.starts_with(stem) || name.size() < stem.size() + 2) return std::nullopt;
    const char separator = name[stem.size()];
    const int index = name[stem.size() + 1] - '0';
    if ((separator != '[' && separator != '_') || index < 0 || index >= limit) return std::nullopt;
    return index;
  }

  template <class Group, std::size_t N>
  void store_member(Group& group, const member<Group> (&members)[N]) const {
    // Searches within the name because the stem and index may still stand at its front. Without a
    // match the group stays as it was.
    const auto found = std::find_if(members, members + N, [&](const auto& entry) { return contains(entry.text); });
    if (found != members + N) group.*found->field = uniform;
  }

  template <std::size_t N>
  bool store_element(std::string_view stem, int limit, std::array<builtin_uniform, N>& array,
                     std::uint32_t& used) const {
    const auto index = index_after(stem, limit);
    if (!index) return false;
    // The access is unchecked, so the limit passed in must not exceed N.
    array[*index] = uniform;
    // Bit n stands for element n, so index 2 sets 4. Several arrays may share one mask.
    used |= 1U << *index;
    return true;
  }
};

// The offer comes by value because the side's prefix is cut from it; the caller's own stays whole
// for trying the other side.
bool check_side(builtin_locations& builtins, candidate offer, int side) {
  if (!offer.name.starts_with(side_prefixes[side])) return false;
  offer.name.remove_prefix(side_prefixes[side].size());

  // `FrontLightProduct[2].diffuse` is by now `LightProduct[2].diffuse`. It lands in
  // light_product[side_front][2] and sets bit 2 of that side's mask.
  if (const auto light = offer.index_after("LightProduct", hardware_caps.max_lights)) {
    offer.store_member(builtins.light_product[side][*light], light_product_members);
    builtins.light_products_used[side] |= 1U << *light;
    return true;
  }
  if (offer.name.starts_with("Material")) {
    offer.store_member(builtins.material[side], material_members);
  } else if (offer.name.starts_with("LightModelProduct")) {
    if (offer.contains(".sceneColor")) builtins.scene_color[side] = offer.uniform;
  } else {
    return false;
  }
  // Reached for the material and the scene colour alike: one bit for a side covers both.
  builtins.materials_used |= 1U << side;
  return true;
}

bool check_lighting(builtin_locations& builtins, const candidate& offer) {
  if (const auto light = offer.index_after("LightSource", hardware_caps.max_lights)) {
    offer.store_member(builtins.light[*light], light_members);
    builtins.lights_used |= 1U << *light;
    return true;
  }
  if (offer.name.starts_with("LightModel.")) {
    if (offer.contains("ambient")) builtins.light_model_ambient = offer.uniform;
    return true;
  }
  return check_side(builtins, offer, side_front) || check_side(builtins, offer, side_back);
}

bool check_texturing(builtin_locations& builtins, const candidate& offer) {
  const auto store = [&](std::string_view stem, builtin_locations::by_unit& array, std::uint32_t& used) {
    return offer.store_element(stem, hardware_caps.max_texture_units, array, used);
  };
  for (std::size_t plane = 0; plane < plane_letters.size(); ++plane) {
    const char letter = plane_letters[plane];
    // `EyePlaneR[1]` goes to eye_plane[2][1] and sets bit 1. The mask tells units apart but not
    // letters, and the eye and object planes share it.
    if (store(std::string{"EyePlane"} + letter, builtins.eye_plane[plane], builtins.texgen_planes_used) ||
        store(std::string{"ObjectPlane"} + letter, builtins.object_plane[plane], builtins.texgen_planes_used)) {
      return true;
    }
  }
  // The chain stops at the first stem that fits. The environment colour and the two scales share
  // one mask.
  return store("TextureEnvColor", builtins.texenv_color, builtins.texenv_used) ||
         store("TexEnvRGBScale", builtins.texenv_rgb_scale, builtins.texenv_used) ||
         store("TexEnvAlphaScale", builtins.texenv_alpha_scale, builtins.texenv_used) ||
         store("TexSampler", builtins.tex_sampler, builtins.samplers_used) ||
         store("TexAdjust", builtins.tex_adjust, builtins.tex_adjust_used);
}

bool check_others(builtin_locations& builtins, const candidate& offer) {
  if (offer.name.starts_with("NormalScale")) {
    builtins.normal_scale = offer.uniform;
  } else if (offer.name == "AlphaRef") {
    builtins.alpha_ref = offer.uniform;
  } else if (offer.name.starts_with("Fog.")) {
    offer.store_member(builtins.fog, fog_members);
    builtins.fog_used = true;
  } else if (offer.name == derived_point_size_name.substr(builtin_prefix.size())) {
    builtins.point.derived_size = offer.uniform;
    builtins.point_used = true;
  } else if (offer.name == point_grid_name.substr(builtin_prefix.size())) {
    builtins.point.grid = offer.uniform;
    builtins.point_used = true;
  } else if (offer.name.starts_with("Point")) {
    // The two exact names above are tried first, since this prefix would also claim a name that
    // begins the same way.
    offer.store_member(builtins.point, point_members);
    builtins.point_used = true;
  } else {
    // The last stem to be tried, so a false from here makes builtin_check_uniform turn the name
    // down.
    return offer.store_element("ClipPlane", hardware_caps.max_clip_planes, builtins.clip_plane,
                               builtins.clip_planes_used);
  }
  return true;
}

}  // namespace

bool builtin_check_attrib(builtin_locations& builtins, std::string_view name, GLint location) {
  const int attribute = builtin_attrib_index(name);
  if (attribute == -1) return false;
  // The index picks both the array element and the bit, so the two always agree.
  builtins.attrib[attribute] = location;
  builtins.attribs_used |= attribute_bit(attribute);
  return true;
}

bool builtin_check_uniform(builtin_locations& builtins, std::string_view name, builtin_uniform uniform) {
  if (!name.starts_with(builtin_prefix)) return false;
  // Takes the whole name, prefix included, whereas the later checks work on what follows the
  // prefix.
  if (const int id = builtin_matrix_id(name); id != -1) {
    builtins.matrix[id] = uniform;
    // The division binds tighter than the shift, so the forms of one matrix share a bit: if there
    // were 4 forms, ids 4 to 7 would set bit 1.
    builtins.matrices_used |= 1U << id / matrix_form_count;
    return true;
  }
  const candidate offer{name.substr(builtin_prefix.size()), uniform};
  if (check_lighting(builtins, offer)) {
    builtins.lighting_used = true;
  } else if (check_texturing(builtins, offer)) {
    builtins.texturing_used = true;
  } else if (check_others(builtins, offer)) {
    builtins.others_used = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace tarno
