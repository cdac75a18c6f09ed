/*
 * Keeps a light's data in step with its place in the scene graph and hands it to the video driver.
 * On registration doLightRecalc derives position, direction and culling box from the absolute
 * transformation, and a visible node is then queued for the light pass. Later render optionally
 * draws a debug shape and adds the light to the driver. LightData is the shared state that the
 * constructor, the attribute methods and clone also fill.
 */
#include "scene/CLightSceneNode.h"

#include "io/IAttributes.h"
#include "scene/ISceneManager.h"
#include "video/IVideoDriver.h"

namespace zov::scene
{
CLightSceneNode::CLightSceneNode(s32 id, const core::vector3df& position, video::SColorf color, f32 radius)
    : ILightSceneNode(id, position)
{
	LightData.DiffuseColor = color;
	// The highlight colour is the light colour pulled towards white: a channel of 0 gives 0.3, 0.5
	// gives 0.65 and 1 stays 1.
	LightData.SpecularColor = video::SColorf(0.3f + 0.7f * color.r, 0.3f + 0.7f * color.g,
	                                         0.3f + 0.7f * color.b, 0.3f + 0.7f * color.a);
	LightData.Radius = radius;
	doLightRecalc();
}

void CLightSceneNode::doLightRecalc()
{
	LightData.Transformation = AbsoluteTransformation;

	if (LightData.Type == video::ELT_SPOT || LightData.Type == video::ELT_DIRECTIONAL)
	{
		// The light shines along the node's local +Z axis, so turning the node aims it. The vector
		// restarts from that axis on each call, because rotating the previous result would add up
		// the turns.
		LightData.Direction.set(0.f, 0.f, 1.f);
		AbsoluteTransformation.rotateVect(LightData.Direction);
		LightData.Direction.normalize();
	}

	if (LightData.Type == video::ELT_POINT || LightData.Type == video::ELT_SPOT)
	{
		// Half the square of the radius, as the culling box has always been.
		const f32 r = LightData.Radius * LightData.Radius * 0.5f;
		// The box is centred on the node in local space; a radius of 10 gives edges at -50 and 50.
		BBox.MinEdge.set(-r, -r, -r);
		BBox.MaxEdge.set(r, r, r);
		setAutomaticCulling(EAC_BOX);
		LightData.Position = getAbsolutePosition();
		StateFlags |= ESNAF_TRANSFORMED_BOX_DIRTY;
	}
	else if (LightData.Type == video::ELT_DIRECTIONAL)
	{
		BBox.reset(0, 0, 0);
		// A directional light has no place from which its reach could be measured, so it must not
		// be culled by its empty box.
		setAutomaticCulling(EAC_OFF);
		StateFlags |= ESNAF_TRANSFORMED_BOX_DIRTY;
	}
}

void CLightSceneNode::OnRegisterSceneNode()
{
	// Derived values are refreshed before queuing, so that render passes on the current
	// transformation.
	doLightRecalc();
	if (IsVisible && SceneManager)
		SceneManager->registerNodeForRendering(this, nullptr, nullptr, ERP_LIGHT, nullptr, 0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

void CLightSceneNode::render(void*)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver)
		return;

	if (DebugDataVisible & 1)
	{
		driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
		video::SMaterial m;
		m.setFlag(video::EMF_LIGHTING, false);
		driver->setMaterial(m);

		switch (LightData.Type)
		{
		case video::ELT_POINT:
		case video::ELT_SPOT:
			driver->draw3DBox(BBox, LightData.DiffuseColor.toSColor());
			break;
		case video::ELT_DIRECTIONAL:
			driver->draw3DLine(core::vector3df(0.f, 0.f, 0.f), LightData.Direction * LightData.Radius,
			                   LightData.DiffuseColor.toSColor());
			break;
		default:
			break;
		}
	}

	// Reached with or without the debug shape; this call is what makes the light count.
	driver->addDynamicLight(LightData);
}

void CLightSceneNode::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	ILightSceneNode::serializeAttributes(out, options);
	if (!out)
		return;
	out->addColorf("AmbientColor", LightData.AmbientColor);
	out->addColorf("DiffuseColor", LightData.DiffuseColor);
	out->addColorf("SpecularColor", LightData.SpecularColor);
	out->addVector3d("Attenuation", LightData.Attenuation);
	out->addFloat("Radius", LightData.Radius);
	out->addFloat("OuterCone", LightData.OuterCone);
	out->addFloat("InnerCone", LightData.InnerCone);
	out->addFloat("Falloff", LightData.Falloff);
	out->addBool("CastShadows", LightData.CastShadows);
	out->addEnum("LightType", static_cast<s32>(LightData.Type), video::LightTypeNames);
}

void CLightSceneNode::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	LightData.AmbientColor = in->getAttributeAsColorf("AmbientColor");
	LightData.DiffuseColor = in->getAttributeAsColorf("DiffuseColor");
	LightData.SpecularColor = in->getAttributeAsColorf("SpecularColor");
	// These four values stay as they are when their attribute is absent.
	if (in->existsAttribute("Attenuation"))
		LightData.Attenuation = in->getAttributeAsVector3d("Attenuation");
	if (in->existsAttribute("OuterCone"))
		LightData.OuterCone = in->getAttributeAsFloat("OuterCone");
	if (in->existsAttribute("InnerCone"))
		LightData.InnerCone = in->getAttributeAsFloat("InnerCone");
	if (in->existsAttribute("Falloff"))
		LightData.Falloff = in->getAttributeAsFloat("Falloff");
	LightData.Radius = in->getAttributeAsFloat("Radius");
	LightData.CastShadows = in->getAttributeAsBool("CastShadows");
	// An unknown type name reads as a point light rather than an undefined type.
	const s32 type = in->getAttributeAsEnumeration("LightType", video::LightTypeNames);
	LightData.Type = (type >= video::ELT_POINT && type <= video::ELT_AMBIENT)
	                     ? static_cast<video::E_LIGHT_TYPE>(type)
	                     : video::ELT_POINT;
	ILightSceneNode::deserializeAttributes(in, options);
}

ISceneNode* CLightSceneNode::clone(ISceneNode*, ISceneManager*)
{
	CLightSceneNode* copy =
	    new (EMH_DEFAULT) CLightSceneNode(ID, RelativeTranslation, LightData.DiffuseColor, LightData.Radius);
	copy->cloneMembers(this);
	// The constructor took just colour and radius and derived its own specular colour, so the
	// whole light data, type and cones included, is copied over it.
	copy->LightData = LightData;
	copy->BBox = BBox;
	return copy;
}
} // namespace zov::scene
