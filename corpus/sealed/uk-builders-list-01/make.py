# Small builder, Norwich: the boss types the week's plan in Notepad and prints it for the van
OUT = "plan wk38.txt"
TEXT = """LAKE BUILDING SERVICES
PLAN - WEEK 38 - w/c 15/09
--------------------------------------------------------------
DAY        WHO       JOB                       NOTES
--------------------------------------------------------------
Mon 15/09  Gary      Hellesdon                 set out gable
Mon 15/09  Nathan    Hellesdon                 brickwork to DPC+
Mon 15/09  Ollie     Hellesdon                 mixing / labouring
Mon 15/09  Mark      Eaton                     knock through, props
Mon 15/09  Kieran    Eaton                     with Mark

Tue 16/09  Gary      Hellesdon am, Eaton pm    RSJ delivery Eaton 1pm
Tue 16/09  Nathan    Hellesdon
Tue 16/09  Ollie     Hellesdon
Tue 16/09  Mark      Eaton
Tue 16/09  Bernie    Eaton                     skim ceilings (price)

Wed 17/09  Gary      Wymondham                 START - set out garage conv.
Wed 17/09  Nathan    Hellesdon
Wed 17/09  Ollie     Wymondham                 skip arrives 8am
Wed 17/09  Mark      Eaton
Wed 17/09  Bernie    Eaton

Thu 18/09  Gary      Wymondham
Thu 18/09  Nathan    Hellesdon
Thu 18/09  Ollie     Wymondham                 dentist 9am then site
Thu 18/09  Mark      Eaton / Wymondham         1st fix + roof timbers
Thu 18/09  Kieran    Eaton

Fri 19/09  Gary      office/quotes am, Wymondham pm
Fri 19/09  Nathan    Hellesdon                 finish gable
Fri 19/09  Ollie     Wymondham
Fri 19/09  Mark      Eaton
Fri 19/09  Kieran    Eaton
--------------------------------------------------------------
OFF THIS WEEK: Kieran Tue (college), Nathan Fri (hol), Ollie Thu am (dentist)
Bernie = plasterer, price work, not on books
JOBS: Hellesdon = 4 Reepham Rd, rear extension
      Eaton = 22 Church Lane, kitchen knock-through
      Wymondham = 9 Lime Tree Ave, garage conversion (starts Wed)
"""
with open(OUT, "w", encoding="utf-8", newline="\r\n") as f:
    f.write(TEXT)
