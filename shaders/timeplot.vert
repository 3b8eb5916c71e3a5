#version 440

// Time in ms relative to the window end, value in display units, and the colour packed as
// red << 24 | green << 16 | blue << 8 | alpha.
layout(location = 0) in vec2 position;
layout(location = 1) in uint color;

layout(location = 0) out vec4 v_color;

layout(std140, binding = 0) uniform buf {
    float timeStart;
    float timeEnd;
    float valueLow;
    float valueHigh;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    float x = (position.x - timeStart) / (timeEnd - timeStart) * 2.0 - 1.0;
    float y = (position.y - valueLow) / (valueHigh - valueLow) * 2.0 - 1.0;
    gl_Position = vec4(x, y, 0.0, 1.0);
    v_color = vec4(float((color >> 24) & 0xFFu), float((color >> 16) & 0xFFu),
                   float((color >> 8) & 0xFFu), float(color & 0xFFu)) / 255.0;
}
