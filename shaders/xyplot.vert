#version 440

// x and y in the units of their channels, and the colour packed as
// red << 24 | green << 16 | blue << 8 | alpha.
layout(location = 0) in vec2 position;
layout(location = 1) in uint color;

layout(location = 0) out vec4 v_color;

// mode is 0 for lines and 1 for points.
layout(std140, binding = 0) uniform buf {
    float xStart;
    float xEnd;
    float valueLow;
    float valueHigh;
    float mode;
};

out gl_PerVertex { vec4 gl_Position; float gl_PointSize; };

void main()
{
    float x = (position.x - xStart) / (xEnd - xStart) * 2.0 - 1.0;
    float y = (position.y - valueLow) / (valueHigh - valueLow) * 2.0 - 1.0;
    gl_Position = vec4(x, y, 0.0, 1.0);
    if (mode > 0.5)
        gl_PointSize = 6.0;
    v_color = vec4(float((color >> 24) & 0xFFu), float((color >> 16) & 0xFFu),
                   float((color >> 8) & 0xFFu), float(color & 0xFFu)) / 255.0;
}
