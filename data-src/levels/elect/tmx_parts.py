# The pieces of a Tiled map that circuit_map.py and column_map.py write
# alike: a CSV tile layer, numbered objects and their property lists.


def layer(lid, name, grid, props=''):
    rows = [','.join(str(v) for v in r) for r in grid]
    return (' <layer id="%d" name="%s" width="%d" height="%d">%s\n  <data encoding="csv">\n%s\n</data>\n </layer>\n' % (
        lid, name, len(grid[0]), len(grid), props, ',\n'.join(rows)))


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
