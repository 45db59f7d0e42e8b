"""A few helpers that write SVG markup as text; every picture is a string built from these."""


def _attrs(attributes):
    parts = []
    for key, value in attributes.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = f"{value:.2f}".rstrip("0").rstrip(".")
        parts.append(f'{name}="{value}"')
    return (" " + " ".join(parts)) if parts else ""


def el(tag, *children, **attributes):
    inner = "".join(children)
    if inner:
        return f"<{tag}{_attrs(attributes)}>{inner}</{tag}>"
    return f"<{tag}{_attrs(attributes)}/>"


def g(*children, **attributes):
    return el("g", *children, **attributes)


def rect(x, y, w, h, rx=0, **attributes):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx or None, **attributes)


def circle(cx, cy, r, **attributes):
    return el("circle", cx=cx, cy=cy, r=r, **attributes)


def ellipse(cx, cy, rx, ry, **attributes):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attributes)


def path(d, **attributes):
    return el("path", d=d, **attributes)


def polygon(points, **attributes):
    text = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return el("polygon", points=text, **attributes)


def translate(x, y, *children, scale=None, rotate=None):
    transform = f"translate({x:.2f} {y:.2f})"
    if rotate is not None:
        transform += f" rotate({rotate})"
    if scale is not None:
        transform += f" scale({scale})"
    return g(*children, transform=transform)


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    return el("linearGradient", *[
        el("stop", offset=offset, stop_color=colour) for offset, colour in stops
    ], id=gid, x1=x1, y1=y1, x2=x2, y2=y2)


def radial_gradient(gid, stops, cx=0.5, cy=0.5, r=0.5):
    return el("radialGradient", *[
        el("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
        for offset, colour, opacity in stops
    ], id=gid, cx=cx, cy=cy, r=r)


def document(width, height, *children, defs=(), title=None):
    head = el("title", title) if title else ""
    definitions = el("defs", *defs) if defs else ""
    body = "".join(children)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{head}{definitions}{body}</svg>\n')
