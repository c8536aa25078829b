#!/usr/bin/python3
# Kawarau Builders, Queenstown: the office types the short Easter week up per person in Notepad.
text = """KAWARAU BUILDERS - WEEK 17
Easter Mon 21/4 and Anzac Fri 25/4 - stat days, no work.
Short week, 3 days. Start 7.30 unless said.

ROB     - Lakeview L7 (framing) Tue-Thu. Thu pm council inspection at Frankton Rd, 2pm
HAMISH  - Lakeview L7 Tue, Wed. Thu Arrowtown bathroom
KIRI    - Arrowtown bathroom Tue-Thu
JACK (apprentice) - with Rob Tue/Wed, Thu polytech
TANE    - Frankton Rd deck Tue, Wed. Thu - ??
SEAN    - Lakeview L7 Tue-Thu
          sick til Wed (back Thu)

Wakatipu Plumbing in at Arrowtown Thu for the shower tray.
Skip bin swap Lakeview Wed.
"""
with open("week 17.txt", "w", encoding="utf-8", newline="\r\n") as fh:
    fh.write(text)
