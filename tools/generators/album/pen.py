"""The few strokes that the album's pictures are drawn with, on a sheet of 128 x 128."""

INK = "22304a"
WHITE, CREAM, SUN, CORAL, TEAL = "ffffff", "fff6e0", "ffc53d", "f2644b", "1fb5a5"
SKY, CLAY, WOOD, STEEL, STEM = "8fd8ff", "e08552", "c58b4f", "9fb0c8", "4fae3c"
OUTLINE = 3


def mix(color, other, share):
    pairs = zip(bytes.fromhex(color), bytes.fromhex(other))
    return bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def light(color):
    return mix(color, WHITE, 0.35)


def dark(color):
    return mix(color, INK, 0.25)


def shape(path, color):
    return f'<path d="{path}" fill="#{color}"/>'


def patch(path, color):
    """A shape without an outline."""
    return f'<path d="{path}" fill="#{color}" stroke="none"/>'


def ball(x, y, radius, color):
    return f'<circle cx="{x:.4g}" cy="{y:.4g}" r="{radius}" fill="#{color}"/>'


def dot(x, y, radius, color):
    return f'<circle cx="{x:.4g}" cy="{y:.4g}" r="{radius}" fill="#{color}" stroke="none"/>'


def line(path, color=INK, width=2):
    return f'<path d="{path}" fill="none" stroke="#{color}" stroke-width="{width}"/>'


def tube(path, color, width=3):
    """A line with an outline."""
    return line(path, INK, width + 2 * OUTLINE - 1) + line(path, color, width)


def puffs(circles, color):
    """Circles that share one outline."""
    return "".join([ball(x, y, r + 1.5, INK) for x, y, r in circles] + [dot(x, y, r, color) for x, y, r in circles])


def place(drawing, x, y, turn=0, scale=1):
    return f'<g transform="translate({x:.4g} {y:.4g}) rotate({turn:.4g}) scale({scale})">{drawing}</g>'


def mirrored(drawing):
    """The drawing and its reflection in x = 0."""
    return f'{drawing}<g transform="scale(-1 1)">{drawing}</g>'
