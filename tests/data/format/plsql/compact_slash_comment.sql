begin /* k */

  a := 1; /* after */
  select x into a from t; /* q */
  commit;
end;
/
/* trailer */
begin
  null; /* c */
end;
/
