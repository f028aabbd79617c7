"""Shapes sampled on a grid, which makes them quick to ask and lets their outlines be traced."""

from .shapes import Shape, area, nearest_on_segment

STEP = 0.08
SIZE = 140
CORNER = complex(-5.6, -5.2)
SMALLEST_AREA = 0.03
LONGEST_EDGE = 1.1


def point_at(column, row):
    return CORNER + complex(column, row) * STEP


class Grid(Shape):
    def __init__(self, shape):
        self.rows = [[shape.distance(point_at(column, row)) for column in range(SIZE)] for row in range(SIZE)]

    def distance(self, p):
        cell = (p - CORNER) / STEP
        column, row = min(max(int(cell.real), 0), SIZE - 2), min(max(int(cell.imag), 0), SIZE - 2)
        u, v = cell.real - column, cell.imag - row
        low, high = (line[column] * (1 - u) + line[column + 1] * u for line in self.rows[row : row + 2])
        return low * (1 - v) + high * v

    def outwards(self, p):
        slope = sum(way * self.distance(p + way * STEP) for way in (1, -1, 1j, -1j))
        return slope / abs(slope)

    def blur(self, reach):
        """Rounds every corner, the hollow ones too."""
        cells = round(reach / STEP)
        for _ in range(4):
            windows = ([row[max(i - cells, 0) : i + cells + 1] for i in range(SIZE)] for row in self.rows)
            self.rows = list(zip(*([sum(window) / len(window) for window in row] for row in windows)))
        return self

    def outlines(self, offset=0, tolerance=0.03):
        """The loops at that distance from the edge: anticlockwise round the shape, clockwise round its holes."""
        following = dict(self._crossings(offset))
        loops = []
        while following:
            edge, loop = next(iter(following)), []
            while edge in following:
                loop.append(self._point_on(edge, offset))
                edge = following.pop(edge)
            if abs(area(loop)) > SMALLEST_AREA:
                half = len(loop) // 2
                loops.append(simplified(loop[: half + 1], tolerance) + simplified(loop[half:] + loop[:1], tolerance))
        return loops

    def _crossings(self, offset):
        """For each cell that an outline passes, the sides by which it enters and leaves."""
        for row in range(SIZE - 1):
            for column in range(SIZE - 1):
                corners = [(column, row), (column + 1, row), (column + 1, row + 1), (column, row + 1)]
                inside = [self.rows[j][i] < offset for i, j in corners]
                for side in range(4):
                    if inside[side - 1] and not inside[side]:
                        last = next(i % 4 for i in range(side, side + 4) if inside[i % 4])
                        yield (corners[side - 1], corners[side]), (corners[last], corners[last - 1])

    def _point_on(self, edge, offset):
        a, b = (self.rows[row][column] - offset for column, row in edge)
        start, end = (point_at(*corner) for corner in edge)
        return start + (end - start) * a / (a - b)


def simplified(path, tolerance):
    """The points that a path cannot do without, less its last."""
    first, last = path[0], path[-1]
    if len(path) == 2 or first == last:
        return [first]
    error, split = max((abs(p - nearest_on_segment(first, last, p)), i) for i, p in enumerate(path[1:-1], 1))
    if error <= tolerance:
        if abs(last - first) <= LONGEST_EDGE:
            return [first]
        split = len(path) // 2
    return simplified(path[: split + 1], tolerance) + simplified(path[split:], tolerance)
