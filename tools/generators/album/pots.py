"""Each pot hangs from the middle of its rim at the origin, is 38 deep, and leaves room for a face."""

from .pen import CREAM, INK, SUN, WHITE, ball, dark, dot, light, line, mirrored, shape, tube

FACES = {
    "smile": mirrored(dot(9, 19, 2.6, INK)) + line("M-4 23 Q0 28 4 23", width=2.4),
    "sleep": mirrored(line("M6 19 Q9.5 23 13 19", width=2.4)) + dot(0, 26, 2, INK),
    "laugh": mirrored(line("M6 20 Q9.5 15 13 20", width=2.4)) + shape("M-3 24 Q0 30 3 24Z", INK),
    "gasp": mirrored(dot(9, 18, 2.6, INK)) + dot(0, 25, 3.6, INK),
    "frown": mirrored(dot(9, 21, 2.4, INK) + line("M5 17 L13 14", width=2.4)) + line("M-4 28 Q0 24 4 28", width=2.4),
}


def rim(color, half=27):
    return tube(f"M{-half + 4} 3 H{half - 4}", light(color), 7)


def pot(color):
    return shape("M-24 6 L-19 34 Q-18 38 -14 38 H14 Q18 38 19 34 L24 6Z", color) + rim(color)


def bowl(color):
    return shape("M-15 30 V38 H15 V30Z", dark(color)) + shape("M-33 4 C-33 44 33 44 33 4Z", color) + rim(color, 35)


def vase(color):
    handles = mirrored(tube("M16 6 C36 0 36 20 24 24", dark(color)))
    return handles + shape("M-13 4 C-32 14 -28 34 -14 38 H14 C28 34 32 14 13 4Z", color) + rim(color, 18)


def barrel(color):
    body = shape("M-22 0 Q-31 19 -22 38 H22 Q31 19 22 0Z", color)
    return body + mirrored(line("M17 3 Q22 19 17 36", dark(color))) + tube("M-24 6 H24 M-24 33 H24", "dde6f0", 2)


def boot(color):
    body = shape("M-20 4 V36 H40 C44 18 28 18 19 15 V4Z", color)
    return body + tube("M-20 36 H40", CREAM) + rim(CREAM, 23) + line("M29 24 Q34 24 36 28", light(color), 3)


def cup(color):
    body = tube("M22 8 C42 4 40 28 18 28", color, 4) + shape("M-26 2 C-28 46 28 46 26 2Z", color)
    return body + tube("M-28 36 H28", light(color)) + rim(color, 28)


def teapot(color):
    parts = tube("M-22 26 Q-36 24 -39 8", color, 6) + tube("M22 10 C44 4 42 30 22 30", dark(color), 4)
    return parts + shape("M-16 3 C-34 12 -30 34 -17 38 H17 C30 34 34 12 16 3Z", color) + rim(color, 19)


def basket(color):
    weave = mirrored(line("M20 10 L17 35 M17 17 H27 M16 27 H24", dark(color)))
    plait = "".join(ball(x, 4, 5.5, light(color)) for x in range(-27, 28, 9))
    return shape("M-30 4 Q-28 38 -17 38 H17 Q28 38 30 4Z", color) + weave + plait


def boat(color):
    waves = tube("M-38 35 q6 -6 13 0 t13 0 t13 0 t13 0 t12 0 t12 0", "5fcbe8", 4)
    return (
        shape("M-40 0 Q0 8 40 0 Q34 34 20 36 H-20 Q-34 34 -40 0Z", color) + tube("M-39 0 Q0 8 39 0", CREAM, 4) + waves
    )


def trophy(color):
    parts = mirrored(tube("M22 7 C42 2 38 24 18 25", dark(color))) + shape("M-8 28 L-17 39 H17 L8 28Z", dark(color))
    return parts + shape("M-24 3 C-26 43 26 43 24 3Z", color) + rim(color, 26)


def shell(color):
    body = (
        shape("M-34 8 Q-34 -4 -21 2 Q-12 -6 0 1 Q12 -6 21 2 Q34 -4 34 8 Q28 28 14 32 L18 38 H-18 L-14 32 Q-28 28 -34 8Z", color)
    )
    return body + mirrored(line("M22 6 L17 22", dark(color))) + line("M0 4 V11", dark(color))


def hat(color):
    return (
        shape("M-21 4 L-23 38 H23 L21 4Z", color) + line("M-19 10 H19", CREAM, 5)
        + tube("M-34 1 Q0 8 34 1", dark(color), 5)
    )


def rock(color):
    body = shape("M-16 0 H16 L27 14 L35 38 H-35 L-28 16Z", color)
    return body + line("M-22 18 L-14 6", light(color), 3) + line("M22 24 L26 33 M-24 32 H-18", dark(color), 3)


def critter(color):
    limbs = mirrored(ball(21, 6, 7, dark(color)) + ball(17, 34, 5.5, SUN))
    return limbs + shape("M0 0 C38 0 36 36 0 36 C-36 36 -38 0 0 0Z", color) + mirrored(dot(18, 24, 3.5, light(color)))


def crate(color):
    return (
        shape("M-27 2 V38 H27 V2Z", color) + mirrored(tube("M24 5 V35", light(color), 4) + dot(24, 33, 1.2, WHITE))
        + rim(color, 30)
    )
