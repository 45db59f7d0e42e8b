"""Generators of the game's pictures as SVG documents."""
