# Office cleaning contractor, Edinburgh: festive cover sent round as a plain-text email, saved by the office
OUT = "Festive cover 2024-25.txt"
TEXT = """From: Fiona Baird (Operations)
To: Donna; Supervisors
Subject: Christmas / New Year cover 2024-25 - FINAL
Date: Thu 19/12/2024 16:42

Hi all,

Here's the cover over the festive period. Most offices are shut from the 25th,
Quartermile is CLOSED from Wed 25th till Mon 6th Jan. South Gyle call centre is
open every day so it needs cleaned every day incl. Christmas Day (double time).
Shifts: South Gyle = earlies 6-9, Caledonian changeovers = 10-3, everything else = evenings 5-8.

MON 23 DEC
  Quartermile Q2 ................ Agata, Joanne
  Leith Docks BC ................ Tam, Mirela
  South Gyle .................... Kirsty, Amir
  Morningside Med Practice ...... Sheena
  Donna - site checks / office
  Callum - Leith Docks windows

TUE 24 DEC (Xmas Eve - clients close 1pm, do all sites in the MORNING)
  Quartermile Q2 ................ Agata, Joanne
  Leith Docks BC ................ Tam, Mirela
  South Gyle .................... Kirsty, Amir
  Morningside Med Practice ...... Sheena
  Donna - office

WED 25 DEC - CHRISTMAS DAY
  South Gyle .................... Amir

THU 26 DEC - BOXING DAY
  South Gyle .................... Kirsty

FRI 27 DEC
  Leith Docks BC ................ Tam
  South Gyle .................... Amir, Kirsty
  Morningside Med Practice ...... Sheena, Joanne, Tam
  Caledonian Apts changeovers ... Agata, Mirela, Amir
  Donna - site checks

MON 30 DEC
  Leith Docks BC ................ Tam
  South Gyle .................... Kirsty, Amir
  Morningside Med Practice ...... Sheena, Joanne
  Caledonian Apts changeovers ... Agata

TUE 31 DEC (Hogmanay - finish by 2pm)
  Leith Docks BC ................ Tam
  South Gyle .................... Kirsty, Amir
  Morningside Med Practice ...... NEED SOMEONE (Sheena off)
  Caledonian Apts changeovers ... Agata
  Donna - office

WED 1 JAN - NEW YEAR'S DAY
  South Gyle .................... Kirsty

THU 2 JAN - BANK HOLIDAY
  South Gyle .................... Amir

FRI 3 JAN
  Quartermile Q2 deep clean (while closed) ... Callum
  Leith Docks BC ................ Mirela
  South Gyle .................... Kirsty, Amir
  Morningside Med Practice ...... Sheena
  Caledonian Apts changeovers ... Agata
  Donna - site checks

HOLIDAYS
  Joanne   30th Dec - 3rd Jan
  Tam      2nd - 3rd Jan
  Mirela   30th - 31st Dec, back Fri 3rd
  Callum   24th Dec - 2nd Jan
  Sheena   31st Dec

Anyone not listed on a day is off. Ring me if any problems - 07700 900777.
Merry Christmas all!
Fiona
"""
with open(OUT, "w", encoding="utf-8", newline="\r\n") as f:
    f.write(TEXT)
