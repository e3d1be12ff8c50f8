-- header comment
/* block
   comment */
SELECT a , b -- trailing
  FROM t /* mid */ WHERE x = 'it''s' ;;


update t set a = 1 where b in (1,2,3)
