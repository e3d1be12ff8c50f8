create unique index ix on t (a desc, b)
