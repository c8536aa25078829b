# Decorators, Brighton & Hove: the owner types the week in her phone's notes app and emails it to the office as .txt
OUT = "jobs wc 7 july.txt"
TEXT = """Decorating jobs w/c 07/07/25

MONDAY
Hove - 14 Wilbury Rd (exterior) - Baz, Shaz
Kemp Town - Marine Parade flats, stairwells - Nige + Ollie
Rosie - quotes all day

TUESDAY
as Mon

WEDNESDAY
Hove - Baz, Shaz (am, finish gloss)
Kemp Town - Nige, Ollie, Shaz
Preston Park - Mrs Adebayo, lounge paper - Steve (paperhanger) + Rosie

THURSDAY
Hove - Baz, Shaz
Kemp Town - Nige, Ollie
Preston Park - Steve

FRIDAY
Hove - Baz, Shaz
Kemp Town - Nige am, Hove pm
Preston Park - Steve
Ollie college

---
Rosie away Thu & Fri (wedding in Cornwall)
If it rains Hove lot go to Kemp Town internals
Steve invoices us per room
"""
with open(OUT, "w", encoding="utf-8", newline="\n") as f:
    f.write(TEXT)
