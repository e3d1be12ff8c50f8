-- "--" is a comment only before a blank: a--1 is a - -1.
select a--1
, b from t;
update t set a = a--1, b = 2
where c = 3;
select a from t where b = c--d
  and e = 1;
select a from t where b = 1-- a comment
  and c = 2;
