declare a number; long_name varchar2(10) := 'x'; c constant number := 1;
begin
  select a, long_name into a, long_name from t;
end;
/
