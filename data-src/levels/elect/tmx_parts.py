# The pieces of a Tiled map that the scripted maps (circuit_map.py,
# column_map.py, ../thorn/hive_map.py) write alike: a CSV tile layer, numbered
# objects and their properties, the route polyline with its frames, numbered
# triggers, the object layers, the edge locks and lift end.


def layer(lid, name, grid, props='', offsetx=0):
    rows = [','.join(str(v) for v in r) for r in grid]
    shift = ' offsetx="%d"' % offsetx if offsetx else ''
    return (' <layer id="%d" name="%s" width="%d" height="%d"%s>%s\n  <data encoding="csv">\n%s\n</data>\n </layer>\n' % (
        lid, name, len(grid[0]), len(grid), shift, props, ',\n'.join(rows)))


END_WALL_SHIFT = 8


def end_wall(width, height, col, floor_row, tiles):
    """A tile layer's grid with one column of wall from the top down to the
    floor row, so the map's end the hero stops at shows as solid body. The
    view stops short of the map's edge: the layer is drawn shifted in by
    END_WALL_SHIFT so the wall shows beside him."""
    grid = [[0] * width for _ in range(height)]
    for row in range(floor_row):
        grid[row][col] = tiles[row % len(tiles)]
    return grid


def object_groups(groups):
    """The object layers, each (layer id, name, its objects' text)."""
    return ''.join(' <objectgroup id="%d" name="%s">\n%s </objectgroup>\n' % (gid, name, ''.join(objs))
                   for gid, name, objs in groups)


class Objects:
    def __init__(self):
        self.next = 1
        self.out = []

    def add(self, body):
        oid = self.next
        self.next += 1
        self.out.append(body % {'id': oid})
        return oid


def props(d):
    s = '   <properties>\n'
    for k, v in d:
        if isinstance(v, int):
            s += '    <property name="%s" type="int" value="%d"/>\n' % (k, v)
        else:
            s += '    <property name="%s" value="%s"/>\n' % (k, v)
    return s + '   </properties>\n'


def route_object(o, name, pts):
    """Adds the route polyline through pts (x, y, action): each point's frame is
    reckoned from the run between points (6 px a frame), its waits and 40 frames
    an action; the whole route's frames stand on the object."""
    fr, props_list = 0, [('action.0', 'run to'), ('frame.0', 0)]
    for i in range(1, len(pts)):
        x0, y0, _ = pts[i - 1]
        x, y, act = pts[i]
        fr += int(abs(x - x0) / 6) + 1
        if act.startswith('wait for ride '):
            fr += 60   # about a quarter turn of a disc
        elif act.startswith('wait '):
            fr += int(act.split()[1]) // 16
        elif act in ('whip', 'whip up', 'shoot', 'jump', 'long jump'):
            fr += 40
        props_list += [('action.%d' % i, act), ('frame.%d' % i, fr)]
    points = ' '.join('%d,%d' % (x - pts[0][0], y - pts[0][1]) for x, y, _ in pts)
    o.add('  <object id="%%(id)d" name="%s" x="%d" y="%d">\n%s   <polyline points="%s"/>\n  </object>\n' % (
        name, pts[0][0], pts[0][1], props([('frames', fr)] + props_list), points))


def trigger_writer(o, last_id):
    """A function that adds a trigger rectangle of a kind with the next id after
    last_id and its fields, and answers that id."""
    tid = [last_id]

    def trigger(kind, x, y, w, h, extra=()):
        tid[0] += 1
        o.add('  <object id="%%(id)d" type="%s" x="%d" y="%d" width="%d" height="%d">\n%s  </object>\n' % (
            kind, x, y, w, h, props([('Id', tid[0])] + list(extra))))
        return tid[0]
    return trigger


def edge_locks_and_lift_end(o, width, height, exit_x, floor_y):
    """The camera's blockers at both ends of the map (ids 1 and 2) and the level
    end in the exit lift's doorway (id 3): he stands inside before he leaves."""
    o.add('  <object id="%%(id)d" type="CameraLock" x="0" y="0" width="16" height="%d">\n%s  </object>\n' % (
        height, props([('Id', 1), ('lock.dir', 'left'), ('lock.type', 'blocker')])))
    o.add('  <object id="%%(id)d" type="CameraLock" x="%d" y="0" width="16" height="%d">\n%s  </object>\n' % (
        width - 16, height, props([('Id', 2), ('lock.dir', 'right'), ('lock.type', 'blocker')])))
    o.add('  <object id="%%(id)d" type="LevelEnd" x="%d" y="%d" width="48" height="160">\n%s  </object>\n' % (
        exit_x + 40, floor_y - 160, props([('Id', 3)])))


def boss_trigger(trigger, x, y, boss):
    """The trigger on the floor at a switch (x, y) that starts actor `boss`."""
    return trigger('Boss', x - 32, y - 64, 64, 64,
                   [('bossid.data', boss), ('bossid.type', 2), ('bossid.warning', 0), ('bossid.reactivate', 0),
                    ('delaytime.data', 0)])


def actor_writer(o):
    """Writes actor records into `o`; one given no ident takes the next free one
    from 2 on (the hero is 1). Returns the record's ident."""
    aid = [1]

    def actor(cls, x, y, extra=(), ident=None):
        if ident is None:
            aid[0] += 1
            ident = aid[0]
        o.add('  <object id="%%(id)d" type="%s" x="%d" y="%d">\n%s  </object>\n' % (
            cls, x, y, props([('ID', ident), ('EX_FLAGS', 0)] + list(extra))))
        return ident
    return actor
