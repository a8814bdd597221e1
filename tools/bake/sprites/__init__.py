"""Turns the SVG drawings in assets/ into atlas pages and loose textures."""
