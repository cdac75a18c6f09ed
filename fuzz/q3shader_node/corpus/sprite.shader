textures/test/sprite
{
	deformvertexes autosprite
	{
		clampmap flare
		rgbgen vertex
		blendfunc gl_src_alpha
		depthwrite
	}
	{
		animmap 5
		tcmod scale 2 2
		tcmod turb sin 0 1 0 1
		rgbgen identity
		tcgen lightmap
	}
}
textures/test/empty
{
}
