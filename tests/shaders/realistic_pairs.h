// GLSL 1.10 programs as applications write them. Between them they use every group of built-ins.
#pragma once

namespace tarno {

// A vertex and a fragment shader that are compiled and linked together. The members point at
// string literals, which last as long as the process, so nothing here is owned or freed and the
// table can be constexpr.
struct shader_pair {
  // Shown in the trace of a failing check, to tell which pair the loop had reached.
  const char* name;
  // Neither text may be null, since make_program takes both as std::string. A #version line is
  // optional, because GLSL without one counts as 1.10. Some shaders put computed values into the
  // colour, where they can be seen: point_size writes its size before clamping, divided by 10.
  // With a size of 8, a quadratic attenuation of 1, the other two at 0 and a distance of 2, that
  // is 8 / sqrt(4) = 4 and a red of 0.4.
  const char* vertex;
  // A varying that this text reads must be declared with the same name and type in the vertex
  // text, or the pair does not link. A uniform in both texts, such as boost, must also agree in
  // type, and in GLSL ES in precision. In pixel_spotlight the light fades towards the edge of the
  // cone: with a spotCosCutoff of 0.5, a cone value of 0.5 or less gives no light, and 0.75 gives
  // a smoothstep of 0.5.
  const char* fragment;
};

// Serves the pairs that do their work in the vertex shader. gl_Color is here the interpolated
// gl_FrontColor, or gl_BackColor on a back face under two-sided colouring, so a vertex shader
// paired with this one has to write gl_FrontColor or the result is undefined.
inline constexpr const char* interpolated_color = "void main() { gl_FragColor = gl_Color; }";

// The linking test walks this table, so a new pair is covered without more code. It must declare
// no attributes of its own, as the test compares the active ones with the built-in ones, and a
// built-in attribute that it names has to affect an output, or the driver may leave it out of the
// count. Its own uniforms must not start with "_tarno_", by which the test tells built-in ones. In
// derived_matrices a vector times a transposed matrix equals the matrix times the vector, so
// gl_Position is still projection * modelview * vertex.
inline constexpr shader_pair realistic_pairs[] = {
    {"vertex_lighting", R"(#version 110
      void main() {
        vec3 normal = normalize(gl_NormalMatrix * gl_Normal);
        float diffuse = max(dot(normal, normalize(gl_LightSource[0].position.xyz)), 0.0f);
        float highlight = max(dot(normal, normalize(gl_LightSource[0].halfVector.xyz)), 0.0f);
        vec4 color = gl_FrontLightModelProduct.sceneColor + gl_FrontLightProduct[0].ambient
                   + diffuse * gl_FrontLightProduct[0].diffuse
                   + pow(highlight, gl_FrontMaterial.shininess) * gl_FrontLightProduct[0].specular;
        gl_FrontColor = vec4(color.rgb, gl_FrontMaterial.diffuse.a);
        gl_Position = ftransform();
      })",
     interpolated_color},

    {"pixel_spotlight", R"(
      varying vec3 position, normal;
      void main() {
        position = vec3(gl_ModelViewMatrix * gl_Vertex);
        normal = gl_NormalMatrix * gl_Normal * gl_NormalScale;
        gl_Position = gl_ProjectionMatrix * vec4(position, 1.0);
      })",
     R"(
      varying vec3 position, normal;
      void main() {
        vec3 to_light = gl_LightSource[1].position.xyz - position;
        float d = length(to_light);
        float cone = dot(-to_light / d, normalize(gl_LightSource[1].spotDirection));
        float strength = smoothstep(gl_LightSource[1].spotCosCutoff, 1.0, cone)
            * pow(max(cone, 0.0), gl_LightSource[1].spotExponent)
            / (gl_LightSource[1].constantAttenuation + d * gl_LightSource[1].linearAttenuation
               + d * d * gl_LightSource[1].quadraticAttenuation);
        vec4 lit = gl_LightSource[1].diffuse * gl_FrontMaterial.diffuse * dot(normal, to_light / d)
                 + gl_LightSource[1].specular * gl_FrontMaterial.specular + gl_LightSource[1].ambient;
        gl_FragColor = gl_FrontMaterial.emission + gl_LightModel.ambient * gl_FrontMaterial.ambient + strength * lit;
        gl_FragColor.a = gl_LightSource[1].spotCutoff / 90.0;
      })"},

    {"two_sided", R"(
      void main() {
        gl_FrontColor = gl_Color;
        gl_BackColor = 0.5 * (gl_BackLightModelProduct.sceneColor + gl_BackLightProduct[1].diffuse);
        gl_FrontSecondaryColor = gl_SecondaryColor;
        gl_BackSecondaryColor = gl_BackMaterial.specular * gl_BackMaterial.shininess / 16.0;
        gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
      })",
     "void main() { gl_FragColor = vec4(gl_Color.rgb + gl_SecondaryColor.rgb, 1.0); }"},

    {"fog", R"(
      void main() {
        gl_FogFragCoord = gl_FogCoord - (gl_ModelViewMatrix * gl_Vertex).z;
        gl_FrontColor = gl_Color;
        gl_Position = ftransform();
      })",
     R"(
      void main() {
        float linear = clamp((gl_Fog.end - gl_FogFragCoord) * gl_Fog.scale, 0.0, 1.0);
        gl_FragColor = mix(gl_Fog.color, gl_Color, linear * exp(-gl_Fog.density * (gl_FogFragCoord - gl_Fog.start)));
      })"},

    {"multitexture", R"(
      void main() {
        gl_TexCoord[0] = gl_TextureMatrix[0] * gl_MultiTexCoord0;
        gl_TexCoord[1] = gl_TextureMatrix[1] * gl_MultiTexCoord1;
        gl_Position = ftransform();
      })",
     R"(
      uniform sampler2D image;
      void main() {
        gl_FragColor = mix(texture2D(image, gl_TexCoord[0].st), gl_TextureEnvColor[1], gl_TexCoord[1].t);
      })"},

    {"generated_coordinates", R"(
      varying float inside;
      void main() {
        vec4 eye = gl_ModelViewMatrix * gl_Vertex;
        gl_TexCoord[0] = vec4(dot(eye, gl_EyePlaneS[1]), dot(eye, gl_EyePlaneQ[1]),
                              dot(gl_Vertex, gl_ObjectPlaneT[1]), dot(gl_Vertex, gl_ObjectPlaneR[1]));
        inside = dot(eye, gl_ClipPlane[2]);
        gl_Position = ftransform();
      })",
     R"(
      varying float inside;
      void main() { gl_FragColor = gl_TexCoord[0] * clamp(inside, 0.2, 1.0); })"},

    {"derived_matrices", R"(
      void main() {
        vec4 clip = gl_Vertex * gl_ModelViewProjectionMatrixTranspose;
        vec4 eye = gl_ProjectionMatrixInverse * clip;
        vec4 object = gl_ModelViewMatrixInverse * eye + eye * gl_ModelViewMatrixInverseTranspose
                    + gl_ModelViewProjectionMatrixInverse * clip + clip * gl_ModelViewProjectionMatrixInverseTranspose;
        vec4 coordinate = gl_TextureMatrixInverse[1] * (gl_MultiTexCoord0 * gl_TextureMatrixTranspose[0])
                        + gl_MultiTexCoord0 * gl_TextureMatrixInverseTranspose[0];
        gl_FrontColor = vec4(0.5 + object.xy / 10.0, 0.3 + 0.1 * (coordinate.s + coordinate.t),
                             -0.2 * (clip * gl_ProjectionMatrixInverseTranspose).z);
        gl_Position = gl_Vertex * gl_ModelViewMatrixTranspose * gl_ProjectionMatrixTranspose;
      })",
     interpolated_color},

    // Written for GLES first: its fragment shader raises its own precision where it can.
    {"ported_from_gles", R"(
      uniform vec4 boost;
      varying vec3 normal;
      void main() {
        normal = gl_NormalMatrix * gl_Normal;
        gl_FrontColor = gl_Color * 0.8 + boost + 0.5 * gl_LightSource[0].ambient;
        gl_Position = ftransform();
      })",
     R"(
      #ifdef GL_FRAGMENT_PRECISION_HIGH
      precision highp float;
      #endif
      uniform vec4 boost;
      varying vec3 normal;
      void main() {
        float facing = max(dot(normalize(normal), normalize(gl_LightSource[0].position.xyz)), 0.2);
        gl_FragColor = gl_Color * facing + boost + gl_LightSource[0].ambient;
      })"},

    {"point_size", R"(
      void main() {
        float d = length(gl_ModelViewMatrix * gl_Vertex);
        float size = gl_Point.size * inversesqrt(gl_Point.distanceConstantAttenuation
            + d * gl_Point.distanceLinearAttenuation + d * d * gl_Point.distanceQuadraticAttenuation);
        gl_PointSize = clamp(size, gl_Point.sizeMin, gl_Point.sizeMax);
        gl_FrontColor = vec4(size, gl_Point.sizeMin, gl_Point.sizeMax, gl_Point.fadeThresholdSize) / 10.0;
        gl_Position = ftransform();
      })",
     interpolated_color},
};

}  // namespace tarno
