create or replace procedure upd(a in number, bb out varchar2, ccc in out date default sysdate) is
  x number; long_one varchar2(20) := 'abc';
begin x := a; bb := 'y';
exception when others then raise; end upd;
/
create or replace function get_sal(p_id in number, p_default number := 0) return number is
  v number;
begin
  select sal into v from emp where empno = p_id;
  return v;
exception
  when no_data_found or too_many_rows then
    return p_default;
end get_sal;
/
create procedure noargs as begin null; end;
/
