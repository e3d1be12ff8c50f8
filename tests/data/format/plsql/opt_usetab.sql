create or replace procedure upd(a in number, bb out varchar2, ccc in out date default sysdate) is
  x number; long_one varchar2(20) := 'abc';
  cursor c(p1 number, p2 varchar2) is select a, b from t where b = p1;
begin
  if x > 0 then
    for r in c(1, 'x') loop
      update t set a = 1, b = 2 where c = r.a;
    end loop;
  end if;
end upd;
/
