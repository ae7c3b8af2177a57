// Recording the state changes that have fields of their own in a block. The caller has entered their stage.
#pragma once

#include "draw_list.h"

namespace tarno {

// Each reads as many values as the parameter has: one for a name that it does not know.
void draw_list_set_fog(recorded_state& block, GLenum pname, const GLfloat* values);
void draw_list_set_light_model(recorded_state& block, GLenum pname, const GLfloat* values);
void draw_list_set_material(recorded_state& block, GLenum face, GLenum pname, const GLfloat* values);
void draw_list_set_light(recorded_state& block, GLenum light, GLenum pname, const GLfloat* values);
void draw_list_set_texgen(recorded_state& block, GLenum coord, GLenum pname, const GLfloat* values);
void draw_list_set_texenv(recorded_state& block, GLenum target, GLenum pname, const GLfloat* values);
void draw_list_set_texenv_iv(recorded_state& block, GLenum target, GLenum pname, const GLint* values);

void draw_list_set_point_param(recorded_state& block, const GLfloat* attenuation);
void draw_list_set_active_texture(recorded_state& block, GLenum texture);
void draw_list_set_bind_texture(recorded_state& block, GLenum target, GLuint name);
void draw_list_set_raster_op(recorded_state& block, raster_operation operation, const vec3& values, GLenum pname = 0);

// Calls the entry points that recorded the block's state, in the order of their stages.
void replay_recorded_state(const recorded_state& block);

}  // namespace tarno
