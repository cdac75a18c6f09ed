textures/test/waves
{
	cull none
	surfaceparm trans
	deformvertexes wave 100 sin 0 2 0 1
	deformvertexes bulge 3 1 2
	{
		map $lightmap
		rgbgen wave square 0 1 0 1
		blendfunc gl_dst_color gl_zero
		depthfunc equal
	}
	{
		animmap 4 a b c
		tcmod scroll 0.5 0
		tcmod rotate 90
		tcmod stretch triangle 1 0.5 0 2
		tcgen environment
		blendfunc add
		alphafunc ge128
	}
}
