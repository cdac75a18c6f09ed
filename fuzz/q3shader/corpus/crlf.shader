textures/a/b
{
	cull none
	{
		map "x y.jpg"
		blendfunc add
	}
}
