// comment
textures/base/metal
{
	surfaceparm nolightmap
	cull disable
	{
		map $lightmap
		blendfunc gl_dst_color gl_zero
	}
	{
		map textures/base/m.tga
		alphafunc GE128
		depthwrite
	}
}
