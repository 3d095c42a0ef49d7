"""Small builders of template JSON nodes shared by the popup generators."""


def text(size, color="#FFFFFF", align="MiddleCenter", outline="#5B3A2E", **kw):
    d = {"text": "", "fontSize": size, "fontStyle": "Bold", "alignment": align, "color": color,
         "raycastTarget": False}
    if outline:
        d.update({"outlineColor": outline, "outlineWidth": 3})
    d.update(kw)
    return d


def image(sprite, sliced=False, raycast=False, **kw):
    d = {"sprite": sprite, "raycastTarget": raycast}
    if sliced:
        d["type"] = "Sliced"
    d.update(kw)
    return d


def node(name, pos, size, components=None, children=None, anchor="center", active=True):
    n = {"name": name, "rect": {"anchor": anchor, "pos": list(pos), "size": list(size)}}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n
