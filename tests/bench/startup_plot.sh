#!/usr/bin/env bash
# Draws the start-up phases of programs as stacked horizontal bars, one a
# program, an SVG on standard output.
#
# usage: startup_plot.sh "NAME|CREATED MAPPED TOTAL"... (ms from exec)
set -euo pipefail

printf '%s\n' "$@" | awk -F'|' '
{ name[NR] = $1; split($2, v, " "); created[NR] = v[1]; mapped[NR] = v[2]; total[NR] = v[3] }
END {
    bars = NR
    longest = 0
    for (i = 1; i <= bars; i++) if (total[i] > longest) longest = total[i]
    left = 150; width = 560; row = 34; top = 44
    scale = width / (longest * 1.1)
    colour[1] = "#4e79a7"; colour[2] = "#f28e2b"; colour[3] = "#59a14f"
    label[1] = "exec to the first window (Qt: connected)"
    label[2] = "to the window mapped"
    label[3] = "to the chart (or background) on screen"
    h = top + bars * row + 70
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n", left + width + 60, h
    printf "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n"
    printf "<text x=\"10\" y=\"22\" font-size=\"14\">Start-up to the first pixels on screen, by phase (median ms)</text>\n"
    for (i = 1; i <= bars; i++) {
        y = top + (i - 1) * row
        printf "<text x=\"%d\" y=\"%d\" text-anchor=\"end\">%s</text>\n", left - 8, y + 16, name[i]
        from[1] = 0; to[1] = created[i]
        from[2] = created[i]; to[2] = mapped[i]
        from[3] = mapped[i]; to[3] = total[i]
        for (p = 1; p <= 3; p++) {
            w = (to[p] - from[p]) * scale
            if (w < 0) w = 0
            printf "<rect x=\"%.1f\" y=\"%d\" width=\"%.1f\" height=\"22\" fill=\"%s\"/>\n", left + from[p] * scale, y, w, colour[p]
        }
        printf "<text x=\"%.1f\" y=\"%d\">%.0f</text>\n", left + total[i] * scale + 6, y + 16, total[i]
    }
    for (t = 0; t <= longest * 1.1; t += 20) {
        x = left + t * scale
        printf "<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#999\"/>\n", x, top + bars * row, x, top + bars * row + 4
        printf "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\" font-size=\"10\">%d</text>\n", x, top + bars * row + 16, t
    }
    for (p = 1; p <= 3; p++) {
        x = 10 + (p - 1) * 250
        printf "<rect x=\"%d\" y=\"%d\" width=\"12\" height=\"12\" fill=\"%s\"/>\n", x, h - 30, colour[p]
        printf "<text x=\"%d\" y=\"%d\" font-size=\"11\">%s</text>\n", x + 16, h - 20, label[p]
    }
    print "</svg>"
}'
