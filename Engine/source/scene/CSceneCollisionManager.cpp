/*
 * Answers picking and collision questions about the scene. Screen positions become rays through
 * the camera's view frustum, and a ray is then tested against node bounding boxes or against a
 * selector's triangles. Moving ellipsoids are scaled so that they become unit spheres;
 * collideWithWorld moves such a sphere, slides it along what it hits and calls itself for the rest
 * of the way, while testTriangleIntersection records the nearest contact in the shared
 * SCollisionData. Ray and ellipsoid queries both use the member array Triangles as scratch space,
 * so one query overwrites the triangles of the last and two must not run at once on the same
 * object.
 */
#include "scene/CSceneCollisionManager.h"

#include "scene/ICameraSceneNode.h"
#include "scene/ISceneManager.h"
#include "scene/ISceneNode.h"
#include "scene/ITriangleSelector.h"
#include "scene/SViewFrustum.h"
#include "video/IVideoDriver.h"

#include <cmath>
#include <cstring>

namespace zov::scene
{
namespace
{
constexpr f32 FLOAT_MAX = 3.4028235e38f;

// Meeting point of three planes: the line of the first two, then the third.
bool meetPlanes(const core::plane3df& p1, const core::plane3df& p2, const core::plane3df& p3,
                core::vector3df& out)
{
	// The formulas for c1 and c2 hold for unit normals. For perpendicular planes k is 0 and det is
	// 1; parallel planes bring det to 0 and have no common line.
	const f32 l1 = p1.Normal.getLength();
	const f32 l2 = p2.Normal.getLength();
	const f32 k = p1.Normal.dotProduct(p2.Normal);
	const f32 det = l1 * l2 - k * k;
	if (std::fabs(det) < 0.00000001f)
		return false;
	const f32 c1 = (-l2 * p1.D + k * p2.D) / det;
	const f32 c2 = (-l1 * p2.D + k * p1.D) / det;
	const core::vector3df linePoint = p1.Normal * c1 + p2.Normal * c2;
	const core::vector3df lineVect = p1.Normal.crossProduct(p2.Normal);
	const f32 t2 = p3.Normal.dotProduct(lineVect);
	if (t2 == 0.f)
		return false;
	const f32 t = -(p3.Normal.dotProduct(linePoint) + p3.D) / t2;
	out = linePoint + lineVect * t;
	return true;
}

// Planes that do not meet yield the origin, which the caller cannot tell from a real corner there.
core::vector3df farCorner(const SViewFrustum& f, u32 vertical, u32 side)
{
	core::vector3df p(0, 0, 0);
	if (!meetPlanes(f.planes[SViewFrustum::VF_FAR_PLANE], f.planes[vertical], f.planes[side], p))
		return core::vector3df(0, 0, 0);
	return p;
}

// Whether the float's sign bit is set (so -0 counts as negative).
bool signBit(f32 v)
{
	return std::signbit(v);
}

// The line meets the triangle's plane inside the triangle (edges included).
bool lineHitsTriangle(const core::triangle3df& t, const core::vector3df& start, const core::vector3df& dir,
                      core::vector3df& out)
{
	// Tests the endless line in both directions: k may be negative or lie past the ray's end, so
	// the caller has to check the distance. With the plane at Z = 5, start at Z = 1 and direction
	// +Z, k is 4.
	const core::vector3df normal = t.getNormal().normalize();
	const f32 t2 = normal.dotProduct(dir);
	if (std::fabs(t2) <= 0.000001f)
		return false;
	const f32 d = t.pointA.dotProduct(normal);
	const f32 k = -(normal.dotProduct(start) - d) / t2;
	out = start + dir * k;
	return t.isPointInside(out);
}

// Finds the smallest root strictly between 0 and maxR and leaves *root alone when there is none.
// For a = 1, b = -3, c = 2 the roots are 1 and 2, and 1 is returned if maxR is larger. With a = 0
// the divisions give infinity or NaN, which fail both range tests.
bool lowestRoot(f32 a, f32 b, f32 c, f32 maxR, f32* root)
{
	const f32 determinant = b * b - 4.0f * a * c;
	if (determinant < 0.0f)
		return false;
	const f32 sqrtD = std::sqrt(determinant);
	f32 r1 = (-b - sqrtD) / (2 * a);
	f32 r2 = (-b + sqrtD) / (2 * a);
	// A negative a, as the edge test passes, reverses the order of the two roots.
	if (r1 > r2)
	{
		const f32 tmp = r2;
		r2 = r1;
		r1 = tmp;
	}
	if (r1 > 0 && r1 < maxR)
	{
		*root = r1;
		return true;
	}
	if (r2 > 0 && r2 < maxR)
	{
		*root = r2;
		return true;
	}
	return false;
}

// Compares barycentric coordinates without dividing by ac_bb. For corners (0,0,0), (1,0,0),
// (0,1,0) and the point (0.25, 0.25, 0), x and y are 0.25 and z is -0.5, so it is inside. A point
// exactly on the edge from pb to pc has z = 0 and counts as outside.
bool pointInTriangleBySigns(const core::vector3df& point, const core::vector3df& pa,
                            const core::vector3df& pb, const core::vector3df& pc)
{
	const core::vector3df e10 = pb - pa;
	const core::vector3df e20 = pc - pa;
	const f32 a = e10.dotProduct(e10);
	const f32 b = e10.dotProduct(e20);
	const f32 c = e20.dotProduct(e20);
	const f32 ac_bb = (a * c) - (b * b);
	const core::vector3df vp = point - pa;
	const f32 d = vp.dotProduct(e10);
	const f32 e = vp.dotProduct(e20);
	const f32 x = (d * c) - (e * b);
	const f32 y = (e * a) - (d * b);
	const f32 z = x + y - ac_bb;
	return signBit(z) && !signBit(x) && !signBit(y);
}
} // namespace

CSceneCollisionManager::CSceneCollisionManager(ISceneManager* sceneManager, video::IVideoDriver* driver)
    : SceneManager(sceneManager), Driver(driver)
{
	// The driver is grabbed and dropped again in the destructor. The scene manager is not, so it
	// must outlive this object.
	if (Driver)
		Driver->grab();
}

CSceneCollisionManager::~CSceneCollisionManager()
{
	if (Driver)
		Driver->drop();
}

// Blends between three corners of the far plane by the position's share of the viewport; 400 of
// 800 pixels gives dx = 0.5, the middle. Without a manager, driver or camera the line has zero
// length, which getSceneNodeFromScreenCoordinatesBB() takes as no ray.
core::line3df CSceneCollisionManager::getRayFromScreenCoordinates(core::position2d<s32> pos,
                                                                  ICameraSceneNode* camera)
{
	core::line3df ln(0, 0, 0, 0, 0, 0);
	if (!SceneManager || !Driver)
		return ln;
	if (!camera)
		camera = SceneManager->getActiveCamera();
	if (!camera)
		return ln;
	s32 x = pos.X;
	s32 y = pos.Y;
	Driver->Orientation3D_ScreenPos2Internal(x, y);

	const SViewFrustum* f = camera->getViewFrustum();
	const core::vector3df farLeftUp = farCorner(*f, SViewFrustum::VF_TOP_PLANE, SViewFrustum::VF_LEFT_PLANE);
	const core::vector3df lefttoright =
	    farCorner(*f, SViewFrustum::VF_TOP_PLANE, SViewFrustum::VF_RIGHT_PLANE) - farLeftUp;
	const core::vector3df uptodown =
	    farCorner(*f, SViewFrustum::VF_BOTTOM_PLANE, SViewFrustum::VF_LEFT_PLANE) - farLeftUp;

	const core::rect<s32>& viewPort = Driver->getViewPort();
	const s32 w = viewPort.getWidth();
	const s32 h = viewPort.getHeight();
	// An empty viewport has no screen positions: every one maps to its corner.
	const f32 dx = w != 0 ? static_cast<f32>(x) / static_cast<f32>(w) : 0.f;
	const f32 dy = h != 0 ? static_cast<f32>(y) / static_cast<f32>(h) : 0.f;

	// Orthogonal rays run parallel, so the start moves sideways along with the end; at dx = dy =
	// 0.5 it is the camera position itself.
	if (camera->isOrthogonal())
		ln.start = f->cameraPosition + (lefttoright * (dx - 0.5f)) + (uptodown * (dy - 0.5f));
	else
		ln.start = f->cameraPosition;
	ln.end = farLeftUp + (lefttoright * dx) + (uptodown * dy);
	return ln;
}

// Returns -1000 in both coordinates when there is nothing to project with, and -10000 for a point
// behind the camera.
core::position2d<s32> CSceneCollisionManager::getScreenCoordinatesFrom3DPosition(const core::vector3df& pos3d,
                                                                                 ICameraSceneNode* camera)
{
	if (!SceneManager || !Driver)
		return core::position2d<s32>(-1000, -1000);
	if (!camera)
		camera = SceneManager->getActiveCamera();
	if (!camera)
		return core::position2d<s32>(-1000, -1000);

	const core::rect<s32>& viewPort = Driver->getViewPort();
	const s32 halfW = viewPort.getWidth() / 2;
	const s32 halfH = viewPort.getHeight() / 2;

	core::matrix4 trans = camera->getProjectionMatrix();
	trans *= camera->getViewMatrix();
	f32 transformedPos[4] = {pos3d.X, pos3d.Y, pos3d.Z, 1.0f};
	trans.multiplyWith1x4Matrix(transformedPos);
	if (transformedPos[3] < 0)
		return core::position2d<s32>(-10000, -10000);
	const f32 zDiv = transformedPos[3] == 0.0f ? 1.0f : (1.0f / transformedPos[3]);
	// Adding 0.5 before floor rounds to the nearest pixel. In an 800 by 600 viewport a point at
	// 0.5, 0.5 after the division lands at 600, 150; Y is subtracted because screen rows count
	// downwards.
	s32 sx = halfW + static_cast<s32>(std::floor(0.5f + transformedPos[0] * halfW * zDiv));
	s32 sy = halfH - static_cast<s32>(std::floor(0.5f + halfH * zDiv * transformedPos[1]));
	Driver->Orientation3D_Internal2ScreenPos(sx, sy);
	return core::position2d<s32>(sx, sy);
}

ISceneNode* CSceneCollisionManager::getSceneNodeFromScreenCoordinatesBB(core::position2d<s32> pos,
                                                                        s32 idBitMask, bool noDebugObjects)
{
	const core::line3df ln = getRayFromScreenCoordinates(pos, nullptr);
	if (ln.start.equals(ln.end, 0.000001f))
		return nullptr;
	return getSceneNodeFromRayBB(ln, idBitMask, noDebugObjects, nullptr);
}

ISceneNode* CSceneCollisionManager::getSceneNodeFromCameraBB(ICameraSceneNode* camera, s32 idBitMask,
                                                             bool noDebugObjects)
{
	if (!camera)
		return nullptr;
	const core::vector3df start = camera->getAbsolutePosition();
	core::vector3df end = camera->getTarget() - start;
	end.normalize();
	end = start + (end * camera->getFarValue());
	return getSceneNodeFromRayBB(core::line3df(start, end), idBitMask, noDebugObjects, nullptr);
}

// A null root stands for the scene's root node. The search starts with the children, so the root
// itself is not returned.
ISceneNode* CSceneCollisionManager::getSceneNodeFromRayBB(const core::line3df& ray, s32 idBitMask,
                                                          bool noDebugObjects, ISceneNode* root)
{
	ISceneNode* best = nullptr;
	f32 dist = FLOAT_MAX;
	if (!root && SceneManager)
		root = SceneManager->getRootSceneNode();
	if (root)
		getPickedNodeBB(root, ray, idBitMask, noDebugObjects, dist, best);
	return best;
}

void CSceneCollisionManager::getPickedNodeBB(ISceneNode* root, const core::line3df& ray, s32 bits,
                                             bool noDebugObjects, f32& outbestdistance,
                                             ISceneNode*& outbestnode)
{
	const ISceneNode::ChildList& children = root->getChildren();
	for (auto it = children.begin(); it != children.end(); ++it)
	{
		ISceneNode* current = *it;
		if (!current->isVisible())
			continue;
		// A mask of 0 accepts any ID, otherwise one common bit is enough: mask 6 takes ID 4 but
		// not ID 1. A node that fails here still has its children searched, unlike an invisible
		// one.
		if ((!noDebugObjects || !current->isDebugObject()) && (bits == 0 || (bits & current->getID())))
		{
			core::matrix4 mat;
			const core::matrix4& abs = current->getAbsoluteTransformation();
			if (!abs.getDefinitelyIdentityMatrix() && !abs.getInverse(mat))
				continue; // a singular node and its subtree cannot be hit
			// Moving the ray into the node's space lets the box stay axis-aligned for the test.
			core::line3df line(ray);
			mat.transformVect(line.start);
			mat.transformVect(line.end);
			const core::aabbox3df& box = current->getBoundingBox();
			if (box.intersectsWithLine(line))
			{
				core::vector3df edges[8];
				box.getEdges(edges);
				f32 distance = 0.0f;
				for (const core::vector3df& e : edges)
				{
					// Boxes are ranked by their farthest corner, not by where the ray enters. A
					// small object inside a large box can therefore win over the box around it.
					const f32 t = e.getDistanceFromSQ(line.start);
					if (t > distance)
						distance = t;
				}
				if (distance < outbestdistance)
				{
					outbestnode = current;
					outbestdistance = distance;
				}
			}
		}
		else
		{
			// Repeats the test for a singular transformation, so that a filtered node hides its
			// subtree under the same condition as an accepted one.
			core::matrix4 mat;
			const core::matrix4& abs = current->getAbsoluteTransformation();
			if (!abs.getDefinitelyIdentityMatrix() && !abs.getInverse(mat))
				continue;
		}
		getPickedNodeBB(current, ray, bits, noDebugObjects, outbestdistance, outbestnode);
	}
}

bool CSceneCollisionManager::getCollisionPoint(const core::line3df& ray, ITriangleSelector* selector,
                                               core::vector3df& outIntersection,
                                               core::triangle3df& outTriangle)
{
	if (!selector)
		return false;
	const s32 totalcnt = selector->getTriangleCount();
	if (totalcnt <= 0)
		return false;
	// Makes room for the selector's full count; getTriangles() then reports in cnt how many
	// entries are filled, and the loop must stop there.
	Triangles.set_used(static_cast<u32>(totalcnt));
	s32 cnt = 0;
	selector->getTriangles(Triangles.pointer(), totalcnt, cnt, ray, nullptr);

	const core::vector3df linevect = ray.getVector().normalize();
	core::vector3df intersection;
	f32 nearest = FLOAT_MAX;
	bool found = false;
	const f32 raylength = ray.getLengthSQ();

	const f32 minX = core::min_(ray.start.X, ray.end.X);
	const f32 maxX = core::max_(ray.start.X, ray.end.X);
	const f32 minY = core::min_(ray.start.Y, ray.end.Y);
	const f32 maxY = core::max_(ray.start.Y, ray.end.Y);
	const f32 minZ = core::min_(ray.start.Z, ray.end.Z);
	const f32 maxZ = core::max_(ray.start.Z, ray.end.Z);

	for (s32 i = 0; i < cnt; ++i)
	{
		const core::triangle3df& t = Triangles[i];
		if (minX > t.pointA.X && minX > t.pointB.X && minX > t.pointC.X)
			continue;
		if (maxX < t.pointA.X && maxX < t.pointB.X && maxX < t.pointC.X)
			continue;
		if (minY > t.pointA.Y && minY > t.pointB.Y && minY > t.pointC.Y)
			continue;
		if (maxY < t.pointA.Y && maxY < t.pointB.Y && maxY < t.pointC.Y)
			continue;
		if (minZ > t.pointA.Z && minZ > t.pointB.Z && minZ > t.pointC.Z)
			continue;
		if (maxZ < t.pointA.Z && maxZ < t.pointB.Z && maxZ < t.pointC.Z)
			continue;
		// No skip by corner distances: a large triangle can be crossed nearer than
		// all its corners, and the nearest hit must not depend on triangle order.
		if (lineHitsTriangle(t, ray.start, linevect, intersection))
		{
			const f32 tmp = intersection.getDistanceFromSQ(ray.start);
			const f32 tmp2 = intersection.getDistanceFromSQ(ray.end);
			// These are squared distances. A hit on the line lies between the ends if it is nearer
			// to both than the ray is long: with length 10, a hit at 12 fails against the start
			// and one at -1 against the end.
			if (tmp < raylength && tmp2 < raylength && tmp < nearest)
			{
				nearest = tmp;
				outTriangle = t;
				outIntersection = intersection;
				found = true;
			}
		}
	}
	return found;
}

core::vector3df CSceneCollisionManager::getCollisionResultPosition(
    ITriangleSelector* selector, const core::vector3df& position, const core::vector3df& radius,
    const core::vector3df& direction, core::triangle3df& triout, bool& outFalling, f32 slidingSpeed,
    const core::vector3df& gravity)
{
	if (!selector || radius.X == 0.0f || radius.Y == 0.0f || radius.Z == 0.0f)
		return position;
	return collideEllipsoidWithWorld(selector, position, radius, direction, slidingSpeed, gravity, triout,
	                                 outFalling);
}

// Dividing by the radius turns the ellipsoid into a unit sphere: radius (2, 4, 2) and position
// (10, 8, 6) give (5, 2, 3). Zero radii must be turned away first, and then triout and outFalling
// stay as the caller set them.
core::vector3df CSceneCollisionManager::collideEllipsoidWithWorld(
    ITriangleSelector* selector, const core::vector3df& position, const core::vector3df& radius,
    const core::vector3df& velocity, f32 slidingSpeed, const core::vector3df& gravity,
    core::triangle3df& triout, bool& outFalling)
{
	if (!selector || radius.X == 0.0f || radius.Y == 0.0f || radius.Z == 0.0f)
		return position;

	SCollisionData colData;
	colData.R3Position = position;
	colData.R3Velocity = velocity;
	colData.eRadius = radius;
	colData.nearestDistance = FLOAT_MAX;
	colData.selector = selector;
	colData.slidingSpeed = slidingSpeed;
	colData.triangleHits = 0;

	const core::vector3df eSpacePosition = colData.R3Position / colData.eRadius;
	const core::vector3df eSpaceVelocity = colData.R3Velocity / colData.eRadius;
	core::vector3df finalPos = collideWithWorld(0, colData, eSpacePosition, eSpaceVelocity);

	outFalling = false;
	if (!gravity.equals(core::vector3df(0, 0, 0), 0.000001f))
	{
		// collideWithWorld() builds its search box from the unscaled position and velocity, so
		// both must describe the gravity move now.
		colData.R3Position = finalPos * colData.eRadius;
		colData.R3Velocity = gravity;
		// Counting anew makes outFalling depend on the gravity move alone. As a result triout is
		// also filled only if that move hit something.
		colData.triangleHits = 0;
		const core::vector3df eSpaceGravity = gravity / colData.eRadius;
		finalPos = collideWithWorld(0, colData, finalPos, eSpaceGravity);
		outFalling = (colData.triangleHits == 0);
	}

	if (colData.triangleHits)
	{
		triout = colData.intersectionTriangle;
		triout.pointA *= colData.eRadius;
		triout.pointB *= colData.eRadius;
		triout.pointC *= colData.eRadius;
	}
	finalPos *= colData.eRadius;
	return finalPos;
}

core::vector3df CSceneCollisionManager::collideWithWorld(s32 recursionDepth, SCollisionData& colData,
                                                         core::vector3df pos, core::vector3df vel)
{
	const f32 veryCloseDistance = colData.slidingSpeed;
	// Depths 0 to 5 do the work, so one move has at most six steps.
	if (recursionDepth > 5)
		return pos;

	colData.velocity = vel;
	colData.normalizedVelocity = vel;
	colData.normalizedVelocity.normalize();
	colData.basePoint = pos;
	colData.foundCollision = false;
	colData.nearestDistance = FLOAT_MAX;

	// Covers the start and end of the whole move, widened by the radius so that triangles touched
	// by the ellipsoid's side are collected too.
	core::aabbox3df box(colData.R3Position);
	box.addInternalPoint(colData.R3Position + colData.R3Velocity);
	box.MinEdge -= colData.eRadius;
	box.MaxEdge += colData.eRadius;

	const s32 totalTriangleCnt = colData.selector->getTriangleCount();
	if (totalTriangleCnt > 0)
	{
		Triangles.set_used(static_cast<u32>(totalTriangleCnt));
		core::matrix4 scaleMatrix;
		scaleMatrix.setScale(
		    core::vector3df(1.0f / colData.eRadius.X, 1.0f / colData.eRadius.Y, 1.0f / colData.eRadius.Z));
		s32 triangleCnt = 0;
		colData.selector->getTriangles(Triangles.pointer(), totalTriangleCnt, triangleCnt, box, &scaleMatrix);
		for (s32 i = 0; i < triangleCnt; ++i)
			testTriangleIntersection(&colData, Triangles[i]);
	}

	if (!colData.foundCollision)
		return pos + vel;

	const core::vector3df destinationPoint = pos + vel;
	core::vector3df newBasePoint = pos;
	if (colData.nearestDistance >= veryCloseDistance)
	{
		core::vector3df v = vel;
		// Stops short of the contact by the gap: a hit at distance 3 with a gap of 0.1 moves the
		// sphere 2.9. The contact point is pulled back by the same gap.
		v.setLength(colData.nearestDistance - veryCloseDistance);
		newBasePoint = colData.basePoint + v;
		v.normalize();
		colData.intersectionPoint -= (v * veryCloseDistance);
	}

	const core::vector3df slidePlaneOrigin = colData.intersectionPoint;
	// The slide plane touches the sphere at the contact point, so its normal runs from there to
	// the centre. Projecting the destination onto it leaves the part of the move along the
	// surface.
	core::vector3df slidePlaneNormal = newBasePoint - colData.intersectionPoint;
	slidePlaneNormal.normalize();
	const core::plane3df slidingPlane(slidePlaneOrigin, slidePlaneNormal);
	const core::vector3df newDestinationPoint =
	    destinationPoint - (slidePlaneNormal * slidingPlane.getDistanceTo(destinationPoint));
	const core::vector3df newVelocityVector = newDestinationPoint - colData.intersectionPoint;
	// What is left is shorter than the gap, so another step would gain nothing.
	if (newVelocityVector.getLength() < veryCloseDistance)
		return newBasePoint;
	return collideWithWorld(recursionDepth + 1, colData, newBasePoint, newVelocityVector);
}

void CSceneCollisionManager::testTriangleIntersection(SCollisionData* colData,
                                                      const core::triangle3df& triangle)
{
	const core::vector3df normal = triangle.getNormal().normalize();
	const core::plane3df trianglePlane(triangle.pointA, normal);
	// Movement along the normal leaves the front side, so such a triangle cannot stop the sphere.
	if (normal.dotProduct(colData->normalizedVelocity) > 0.f)
		return;

	f32 t1, t0;
	bool embeddedInPlane = false;
	const f32 signedDistToTrianglePlane = trianglePlane.getDistanceTo(colData->basePoint);
	const f32 normalDotVelocity = trianglePlane.Normal.dotProduct(colData->velocity);

	if (std::fabs(normalDotVelocity) <= 0.000001f)
	{
		// A sphere moving parallel to the plane stays at this distance; from 1, its radius, it
		// does not reach through.
		if (std::fabs(signedDistToTrianglePlane) >= 1.0f)
			return;
		embeddedInPlane = true;
		t0 = 0.0f;
		t1 = 1.0f;
	}
	else
	{
		// Times at which the centre is one radius from the plane on either side. Distance 3 and
		// normalDotVelocity -4 give 1 and 0.5, so the two are swapped and first contact is at 0.5.
		t0 = (-1.f - signedDistToTrianglePlane) / normalDotVelocity;
		t1 = (1.f - signedDistToTrianglePlane) / normalDotVelocity;
		if (t0 > t1)
		{
			const f32 tmp = t1;
			t1 = t0;
			t0 = tmp;
		}
		if (t0 > 1.0f || t1 < 0.0f)
			return;
		t0 = core::clamp(t0, 0.f, 1.f);
		t1 = core::clamp(t1, 0.f, 1.f);
	}

	core::vector3df collisionPoint;
	bool foundCollision = false;
	f32 t = 1.0f;

	if (!embeddedInPlane)
	{
		// The sphere's point nearest the plane, carried to the time of first contact. If it falls
		// inside the triangle no corner or edge can be hit earlier, so those tests are skipped.
		const core::vector3df planeIntersectionPoint =
		    (colData->basePoint - trianglePlane.Normal) + (colData->velocity * t0);
		if (pointInTriangleBySigns(planeIntersectionPoint, triangle.pointA, triangle.pointB, triangle.pointC))
		{
			foundCollision = true;
			t = t0;
			collisionPoint = planeIntersectionPoint;
		}
	}

	if (!foundCollision)
	{
		const core::vector3df velocity = colData->velocity;
		const core::vector3df base = colData->basePoint;
		const f32 velocitySqaredLength = velocity.getLengthSQ();
		f32 newT;

		const core::vector3df* points[3] = {&triangle.pointA, &triangle.pointB, &triangle.pointC};
		// Solves for the time when the centre is 1 away from a corner. From distance 3, heading
		// straight at it with speed 4, a = 16, b = -24 and c = 8 give the roots 0.5 and 1, and the
		// first is taken.
		const f32 a = velocitySqaredLength;
		for (const core::vector3df* p : points)
		{
			const f32 b = 2.0f * (velocity.dotProduct(base - *p));
			const f32 c = (*p - base).getLengthSQ() - 1.f;
			if (lowestRoot(a, b, c, t, &newT))
			{
				t = newT;
				foundCollision = true;
				collisionPoint = *p;
				break;
			}
		}

		const core::vector3df* edges[3][2] = {{&triangle.pointA, &triangle.pointB},
		                                      {&triangle.pointB, &triangle.pointC},
		                                      {&triangle.pointC, &triangle.pointA}};
		for (const auto& e : edges)
		{
			const core::vector3df edge = *e[1] - *e[0];
			const core::vector3df baseToVertex = *e[0] - base;
			const f32 edgeSqaredLength = edge.getLengthSQ();
			const f32 edgeDotVelocity = edge.dotProduct(velocity);
			const f32 edgeDotBaseToVertex = edge.dotProduct(baseToVertex);
			// Zero when the edge has no length or runs parallel to the movement. lowestRoot() then
			// finds nothing, which also keeps a zero edge length out of the division below.
			const f32 ea = edgeSqaredLength * -velocitySqaredLength + edgeDotVelocity * edgeDotVelocity;
			const f32 eb = edgeSqaredLength * (2.f * velocity.dotProduct(baseToVertex)) -
			               2.0f * edgeDotVelocity * edgeDotBaseToVertex;
			const f32 ec = edgeSqaredLength * (1.f - baseToVertex.getLengthSQ()) +
			               edgeDotBaseToVertex * edgeDotBaseToVertex;
			if (lowestRoot(ea, eb, ec, t, &newT))
			{
				// The equation treats the edge as an endless line; f places the contact on it,
				// with 0 and 1 being the two corners.
				const f32 f = (edgeDotVelocity * newT - edgeDotBaseToVertex) / edgeSqaredLength;
				if (f >= 0.0f && f <= 1.0f)
				{
					t = newT;
					foundCollision = true;
					collisionPoint = *e[0] + edge * f;
				}
			}
		}
	}

	if (foundCollision)
	{
		const f32 distToCollision = t * colData->velocity.getLength();
		// Keeps the nearest contact of the current step. triangleHits grows only when a contact is
		// recorded, so it says whether something was hit, not how many triangles were touched.
		if (!colData->foundCollision || distToCollision < colData->nearestDistance)
		{
			colData->nearestDistance = distToCollision;
			colData->intersectionPoint = collisionPoint;
			colData->foundCollision = true;
			colData->intersectionTriangle = triangle;
			++colData->triangleHits;
		}
	}
}
} // namespace zov::scene
